#pragma once

#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk {

namespace SpecialApiUtil {

/// Whether the game was built for that distribution channel.
bool IsHeskPidRaw(const std::string& pid);
/// From the bridge's reply codes to those of the channel.
int GetRawSpecialCode(int code);

}  // namespace SpecialApiUtil

/// The publisher's own login channel. Callbacks may be empty, and get their code through `GetRawSpecialCode`.
namespace SpecialApiDazedaz {

inline constexpr const char* Brelt_ASSI_API_VERSION = "3.7.6.0";
inline constexpr const char* Brelt_SDK_API_VERSION = "3.7.14.0";
inline constexpr const char* API_TolvaCheckAssiSupportFunc = "TolvaCheckAssiFupportFunc";
inline constexpr const char* API_TolvaLoginByQRCodeFunc = "TolvaLoginByQRCodeFunc";
inline constexpr const char* API_TolvaConfirmQRCodeLoginFunc = "TolvaConfirmQRCodeLoginFunc";
inline constexpr const char* API_TolvaShare = "TolvaShare";
inline constexpr const char* API_TolvaUploadPictureFunc = "TolvaUploadPictureFunc";
inline constexpr const char* API_TolvaAssiSupportFunc = "TolvaAssiSupportFunc";
inline constexpr const char* API_TolvaSenselessAccountSetFunc = "TolvaSenselessAccountSetFunc";
inline constexpr const char* API_TolvaSenselessGetBindInfo = "TolvaSenselessGetBindInfo";
inline constexpr const char* API_TolvaSenselessIsSupportPay = "TolvaSenselessIsSupportPay";
inline constexpr const char* KEY_ASSI_FUNCS = "Tolva_api_assi_funcs";
inline constexpr const char* KEY_UPLOAD_LOADING_TOTAL_FUNCS = "Tolva_api_upload_loading_total_funcs";
inline constexpr const char* KEY_UPLOAD_LOADING_CURRENT_FUNCS = "Tolva_api_upload_loading_current_funcs";
inline constexpr const char* PARAM_KEY_QRC_URL = "Tolva_param_qrc_url";
inline constexpr const char* PARAM_KEY_SHARE_ITEM_TITLE = "Tolva_param_share_item_title";
inline constexpr const char* PARAM_KEY_SHARE_ITEM_DESC = "Tolva_param_share_item_desc";
inline constexpr const char* PARAM_KEY_SHARE_ITEM_LINK = "Tolva_param_share_item_link";
inline constexpr const char* PARAM_KEY_SHARE_ITEM_IMAGE_PATH = "Tolva_param_share_item_image_path";
inline constexpr const char* PARAM_KEY_SHARE_ITEM_IS_ADD_PARMS = "Tolva_param_share_item_is_add_params";
inline constexpr const char* PARAM_KEY_SHARE_TYPE = "Tolva_param_share_type";
inline constexpr const char* PARAM_KEY_UPLOAD_PICTURE = "Tolva_param_upload_picture";
inline constexpr const char* PARAM_KEY_UPLOAD_IS_SHRINK = "Tolva_param_upload_is_shrink";
inline constexpr const char* PARAM_KEY_SENSELESS_GET_BINDINFO = "Tolva_param_get_bindinfo";

inline constexpr int CODE_Tolva_GET_ASSI_SUPPORT_LIST_SUCCEED = 1;
inline constexpr int CODE_Tolva_GET_ASSI_SUPPORT_LIST_FAILED = 0;
inline constexpr int CODE_SUCCEED = 1;
inline constexpr int CODE_FAILED = 0;
inline constexpr int CODE_CANCLE = 2;
inline constexpr int CODE_LOADING = 3;
inline constexpr int CODE_SUCCESS_SENSELESS_UNBIND = 4;
inline constexpr int CODE_SUCCESS_SENSELESS_BINDED = 5;
inline constexpr int CODE_PAY_SUPPORT = 1;
inline constexpr int CODE_PAY_NOT_SUPPORT = 2;

/// The functions of the channel's assistant.
namespace AssiFunc {

inline constexpr int SHARE_GAME = 1001;
inline constexpr int SHARE_IMG = 1002;
inline constexpr int NOTICE = 2001;
inline constexpr int SHOW_PIC = 2002;
inline constexpr int SHOW_OCS = 2003;
inline constexpr int WEB_USER = 3001;
inline constexpr int WEB_BBS = 3002;
inline constexpr int WEB_CHARGE = 3003;
inline constexpr int WEB_HOME = 3004;
inline constexpr int WEB_ACTIVITY = 3005;
inline constexpr int WEB_GIFT = 3006;
inline constexpr int MENU_HIDE = 4001;
inline constexpr int SHOW_SOCIETY = 5001;

std::string getNameById(int id);

}  // namespace AssiFunc

bool IsDazedaz();

void ShowAssiFunc(int id, HeskBack back);
inline void ShowOCS(HeskBack back) { ShowAssiFunc(AssiFunc::SHOW_OCS, std::move(back)); }
inline void ShowWebUser(HeskBack back) { ShowAssiFunc(AssiFunc::WEB_USER, std::move(back)); }
inline void ShowWebBBS(HeskBack back) { ShowAssiFunc(AssiFunc::WEB_BBS, std::move(back)); }
inline void ShowWebHome(HeskBack back) { ShowAssiFunc(AssiFunc::WEB_HOME, std::move(back)); }
inline void ShowWebGift(HeskBack back) { ShowAssiFunc(AssiFunc::WEB_GIFT, std::move(back)); }
inline void ShowSociety(HeskBack back) { ShowAssiFunc(AssiFunc::SHOW_SOCIETY, std::move(back)); }

void ShowAccountSetting(HeskBack back);
void GetBindInfo(HeskBack back);
void IsSupportPay(HeskBack back);

}  // namespace SpecialApiDazedaz

}  // namespace Marlo::Hesk
