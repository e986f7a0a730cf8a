#pragma once

#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk {

/// A place near a position.
struct TencentLocationPOI : HeskParam {
    HeskText name;
    HeskText address;
    HeskText catalog;
    HeskText distance;
    HeskText latitude;
    HeskText longitude;
    HeskText uid;
    HeskText direction;

    HESK_RECORD(TencentLocationPOI, HeskParam, name, address, catalog, distance, latitude, longitude, uid, direction)
};

/// A position from the location plug-in.
struct TencentLocationData : HeskParam {
    HeskText latitude;
    HeskText longitude;
    HeskText altitude;
    HeskText accuracy;
    HeskText name;
    HeskText address;
    HeskText nation;
    HeskText province;
    HeskText city;
    HeskText district;
    HeskText town;
    HeskText village;
    HeskText street;
    HeskText streetNo;
    std::optional<std::vector<TencentLocationPOI>> poiList;

    HESK_RECORD(TencentLocationData, HeskParam, latitude, longitude, altitude, accuracy, name, address, nation,
                province, city, district, town, village, street, streetNo, poiList)
};

// These plug-ins exchange no records.
struct Login3rd {};
struct Handshank {};

}  // namespace Marlo::Hesk
