/*
 * Defines the callback interfaces between the SDK binding and the game. Each public entry is a
 * plain function that forwards its arguments unchanged to a protected pure virtual handler. The
 * two names differ only in the case of the first letter, so a new implementation must override the
 * one with the capital.
 */
#pragma once

#include "platform/dorva/DorvaRecords.h"

// The binding calls a listener's public entries, and an implementation overrides the handlers behind them.

namespace Marlo::Dorva {

class OnPreConfigListener {
public:
    virtual ~OnPreConfigListener() = default;

    void onGameProtocol(int code) { OnGameProtocol(code); }
    // `user` may be null, which stands for no last login, so handlers must test it before use.
    void onLastLoginUser(const MTolvaDorvaUser* user) { OnLastLoginUser(user); }
    void onSwitchAccount() { OnSwitchAccount(); }

protected:
    virtual void OnGameProtocol(int code) = 0;
    virtual void OnLastLoginUser(const MTolvaDorvaUser* user) = 0;
    virtual void OnSwitchAccount() = 0;
};

// Success hands over the user by reference, so unlike `onLastLoginUser` there is no null case to
// handle.
class OnLoginListener {
public:
    virtual ~OnLoginListener() = default;

    void onLoginSuccess(const MTolvaDorvaUser& user) { OnLoginSuccess(user); }
    void onLoginFail(int code, const std::string& message) { OnLoginFail(code, message); }

protected:
    virtual void OnLoginSuccess(const MTolvaDorvaUser& user) = 0;
    virtual void OnLoginFail(int code, const std::string& message) = 0;
};

// A failure brings only a code and a message, not the order it belongs to.
class OnPrePayListener {
public:
    virtual ~OnPrePayListener() = default;

    void onPrePaySuccess(const std::string& orderID) { OnPrePaySuccess(orderID); }
    void onFail(int code, const std::string& message) { OnFail(code, message); }

protected:
    virtual void OnPrePaySuccess(const std::string& orderID) = 0;
    virtual void OnFail(int code, const std::string& message) = 0;
};

// `onFail` is for a query that failed, while an account without a phone is reported through
// `onPhoneBindStatus(false)`.
class OnPhoneBindStatusListener {
public:
    virtual ~OnPhoneBindStatusListener() = default;

    void onPhoneBindStatus(bool isBinding) { OnPhoneBindStatus(isBinding); }
    void onFail(int code, const std::string& message) { OnFail(code, message); }

protected:
    virtual void OnPhoneBindStatus(bool isBinding) = 0;
    virtual void OnFail(int code, const std::string& message) = 0;
};

class OnBindPhoneListener {
public:
    virtual ~OnBindPhoneListener() = default;

    void onBindPhoneSuccess() { OnBindPhoneSuccess(); }
    void onFail(int code, const std::string& message) { OnFail(code, message); }

protected:
    virtual void OnBindPhoneSuccess() = 0;
    virtual void OnFail(int code, const std::string& message) = 0;
};

class OnCloseListener {
public:
    virtual ~OnCloseListener() = default;

    void onClose() { OnClose(); }

protected:
    virtual void OnClose() = 0;
};

}  // namespace Marlo::Dorva
