#pragma once

#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk {

namespace ShareType {
inline constexpr const char* text = "text";
inline constexpr const char* link = "link";
inline constexpr const char* image = "image";
inline constexpr const char* image_with_text = "imageWithText";
}  // namespace ShareType

/// What to share.
struct ShareItem : HeskParam {
    HeskText shareType;
    HeskText title;
    HeskText desc;
    HeskText link;
    HeskText imagePath;
    HeskText imageUrl;
    HeskText thumbPath;
    HeskText uid;
    HeskText roleId;
    HeskText roleName;
    HeskText serverId;

    HESK_RECORD(ShareItem, HeskParam, shareType, title, desc, link, imagePath, imageUrl, thumbPath, uid, roleId,
                roleName, serverId)
};

/// A share link that the SDK has made.
struct ShareData : HeskParam {
    HeskText url;
    HeskText qrdata;
    HeskText qrcode;
    HeskText fullurl;
    HeskText iconurl;
    HeskText title;
    HeskText desc;

    HESK_RECORD(ShareData, HeskParam, url, qrdata, qrcode, fullurl, iconurl, title, desc)
};

namespace ShareFactory {

inline ShareItem createText(const HeskText& text) {
    ShareItem item;
    item.shareType = ShareType::text;
    item.desc = text;
    return item;
}

inline ShareItem createLink(const HeskText& title, const HeskText& desc, const HeskText& link,
                            const HeskText& thumbPath) {
    ShareItem item;
    item.shareType = ShareType::link;
    item.title = title;
    item.desc = desc;
    item.link = link;
    item.thumbPath = thumbPath;
    return item;
}

inline ShareItem createImage(const HeskText& imagePath) {
    ShareItem item;
    item.shareType = ShareType::image;
    item.imagePath = imagePath;
    return item;
}

inline ShareItem createImageWithText(const HeskText& imagePath, const HeskText& text) {
    ShareItem item;
    item.shareType = ShareType::image_with_text;
    item.imagePath = imagePath;
    item.desc = text;
    return item;
}

}  // namespace ShareFactory

}  // namespace Marlo::Hesk
