#pragma once

#include "services/Marlo.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Marlo::UI {

/// The login screen of the second publisher's edition.
class DorvaUIController : public Component {
public:
    void Init();
    Task<> WaitForLoginClick();
    /// For the login button.
    void OnLoginClicked() { m_loginClicked = true; }
    Task<> WaitPressToStart();
    void OnEnterGameClicked();
    void SetLoginActive(bool isActive);
    void Close() { Owner().SetActive(false); }
    void DoFade(float fadeTime);

    static void Reflect(TypeBuilder<DorvaUIController>& type);

    Ref<Button> PressToStart;
    Ref<Text> LoginHint;  ///< Its parent carries the login button.
    Ref<Image> Mask;

protected:
    void OnCreate() override;

private:
    bool m_loginClicked = false;
    bool m_pressStart = false;
};

// That edition's scenes carry these, and on this platform they do nothing.
class DorvaServiceController : public Component {};
class AfterLoginSenceControl : public Component {};
class SDKService : public Component {};
class IOSDorvaCallback : public Component {};

}  // namespace Marlo::UI
