/*
 * Declares one sample implementation for each kind of SDK answer, with three for the closing of a
 * window.
 */
#pragma once

#include "platform/dorva/DorvaListeners.h"

// Sample listeners: they log what they hear, and the first two move between the publisher's demo scenes.

namespace Marlo::Dorva {

// The overrides are private, as are those of the classes below, so calls come in through the
// public entries of the base class.
class PreConfigListenerImp : public OnPreConfigListener {
    void OnGameProtocol(int code) override;
    void OnLastLoginUser(const MTolvaDorvaUser* user) override;
    void OnSwitchAccount() override;
};

class LoginListenerImp : public OnLoginListener {
    void OnLoginSuccess(const MTolvaDorvaUser& user) override;
    void OnLoginFail(int code, const std::string& message) override;
};

class PrePayListenerImp : public OnPrePayListener {
    void OnPrePaySuccess(const std::string& orderID) override;
    void OnFail(int code, const std::string& message) override;
};

class CheckPhoneBindListnerImp : public OnPhoneBindStatusListener {
    void OnPhoneBindStatus(bool isBinding) override;
    void OnFail(int code, const std::string& message) override;
};

class BindPhoneListenerImp : public OnBindPhoneListener {
    void OnBindPhoneSuccess() override;
    void OnFail(int code, const std::string& message) override;
};

// `OnClose` has no argument that tells which window closed, so each of the three windows has its
// own class, and they differ only in the text they log.
class UserCenterListenerImp : public OnCloseListener {
    void OnClose() override;
};

class CustomerServiceListenerImp : public OnCloseListener {
    void OnClose() override;
};

class OnlineCustomerServiceListenerImp : public OnCloseListener {
    void OnClose() override;
};

}  // namespace Marlo::Dorva
