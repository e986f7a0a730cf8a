#pragma once

#include "platform/account/HeskSDKController.h"

namespace Engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Marlo::Languages {
struct LanguageEvent;
}  // namespace Marlo::Languages

namespace Marlo::UI {

class TextHyperlinkListener;

/// The screen before the menu: the player ticks the agreement, may read its three documents, and presses to log in.
class HeskAgreementController : public Component {
public:
    void Init(Ref<HeskSDKController> controller);
    /// Shows the tick box and its sentence.
    void ShowToggle();
    void DisableToggle();
    /// Ends with a press on the start page while the box is ticked.
    Task<> WaitPressToStart();
    /// Remembers the player's choice for the next start.
    static void Save(bool agree);
    /// Fades the mask in over the screen.
    void DoFade(float fadeTime);
    void Close();

    void ShowAgreement();
    void ShowPrivacy();
    void ShowChildPrivacy();
    /// The sentence's links are "user", "privacy" and "child". A document without an address is not opened.
    void HandleHyperLinkClicked(const std::string& linkID);

    /// The agreement was saved earlier, or is ticked now.
    bool AgreementSuccess() const { return m_agreementSuccess; }
    bool LoginClicked() const { return m_loginClicked; }

    static void Reflect(TypeBuilder<HeskAgreementController>& type);

    Ref<SceneObject> HeskAgreement;  ///< The root of the screen.
    Ref<Toggle> AgreeToggle;
    Ref<TextHyperlinkListener> AgreementClickListener;
    Ref<Button> UserAgreeButton;
    Ref<Button> PrivacyButton;
    Ref<Button> ChildPrivacyButton;
    Ref<SceneObject> Hint;     ///< The reminder to tick the box.
    Ref<SceneObject> Failure;  ///< Why the last login let no one in, until the next press.
    bool SelfInit = false;     ///< The screen stands alone, with a controller of its own.

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitAgreement();
    /// Hides the button of each document without an address, and unlinks its words in the sentence. With no document
    /// at all, the sentence names none.
    void HideMissingDocuments();
    /// The sentence in the current language, with links only to the documents that have an address.
    void ShowSentence();
    void OnLanguage(const LanguageEvent&) { ShowSentence(); }
    void OnToggleChanged(bool isOn);
    void OnStartPressed();
    void ShowStartPage();
    Button& StartButton() const;
    void HandleHeskLoginFailed(const HeskLoginFailed&);
    void HandleHeskLoginCanceled(const HeskLoginCanceled&);

    Ref<Text> m_startPage;  ///< It carries a button.
    Ref<Image> m_mask;
    Ref<HeskSDKController> m_heskSdkController;
    std::unique_ptr<HeskSDKController> m_ownController;
    std::string m_sentenceKey;  ///< Set while some documents have no address, and the sentence is shown from here.
    bool m_agreementSuccess = false;
    bool m_loginClicked = false;
};

}  // namespace Marlo::UI
