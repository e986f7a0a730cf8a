/*
 * Runs the agreement screen: the tick box, the linked sentence, the document buttons and the start
 * page. Init connects them to a HeskSDKController, which comes from the caller or, with SelfInit,
 * from OnStart. Ticking the box shows the start page, and WaitPressToStart polls m_loginClicked
 * until OnStartPressed sets it. A failed or cancelled login arrives as a domain event and unlocks
 * the box. AddressOf decides for buttons, sentence and link clicks alike whether a document can be
 * opened.
 */
#include "platform/screens/HeskAgreementController.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "framework/util/StringHelper.h"
#include "platform/PlatformSetting.h"
#include "platform/screens/ScreenWaits.h"
#include "services/events/DomainEvents.h"
#include "services/language/LanguageComponents.h"
#include "services/save/DeviceCacher.h"
#include "ui/widgets/TextHyperlinkListener.h"

namespace Marlo::UI {

namespace {

constexpr float FADE_TIME = 1;
constexpr const char* SENTENCE_WITHOUT_DOCUMENTS = "Account/PlainSentence";
constexpr Vec2 PANEL_SIZE_WITHOUT_DOCUMENTS{1300, 236};

const char* TextOf(LoginFailure reason) {
    switch (reason) {
        case LoginFailure::NoServer:
            return "Account/NoServer";
        case LoginFailure::Unreadable:
            return "Account/Unreadable";
        case LoginFailure::ServerError:
            return "Account/ServerError";
        // A reason without a case of its own is shown as a refusal.
        default:
            return "Account/Refused";
    }
}

/// The address of the document that a link of the sentence opens; empty when the build has none.
const std::string& AddressOf(std::string_view linkId) {
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    static const std::string NONE;
    const PlatformSetting& setting = PlatformSetting::I();
    if (linkId == "user") {
        return setting.UserAgreementUrl;
    }
    if (linkId == "privacy") {
        return setting.PrivacyUrl;
    }
    return linkId == "child" ? setting.ChildPrivacyUrl : NONE;
}

/// The text with each link to `linkId` turned into its plain words.
std::string Unlinked(std::string text, std::string_view linkId) {
    const std::string open = fmt::format("<link={}>", linkId);
    constexpr std::string_view CLOSE = "</link>";
    // For the link "user", the text "<link=user><u>Terms</u></link> apply" is found at 0, its
    // words shrink from "<u>Terms</u>" to "Terms", and the text becomes "Terms apply". The search
    // goes on at 5, behind the words just put in, so they are not scanned again.
    for (std::size_t start = text.find(open); start != std::string::npos; start = text.find(open, start)) {
        const std::size_t end = text.find(CLOSE, start);
        // An opening tag without a closing one ends the work, and the rest of the text stays as it
        // is.
        if (end == std::string::npos) {
            break;
        }
        std::string words = text.substr(start + open.size(), end - start - open.size());
        for (const std::string_view underline : {"<u>", "</u>"}) {
            words = StringHelper::Replace(words, underline, "");
        }
        text.replace(start, end + CLOSE.size() - start, words);
        start += words.size();
    }
    return text;
}

}  // namespace

REGISTER_TYPE(HeskAgreementController, Component);

void HeskAgreementController::Reflect(TypeBuilder<HeskAgreementController>& type) {
    type.Field("HeskAgreement", &HeskAgreementController::HeskAgreement)
        .Field("AgreeToggle", &HeskAgreementController::AgreeToggle)
        .Field("AgreementClickListener", &HeskAgreementController::AgreementClickListener)
        .Field("UserAgreeButton", &HeskAgreementController::UserAgreeButton)
        .Field("PrivacyButton", &HeskAgreementController::PrivacyButton)
        .Field("ChildPrivacyButton", &HeskAgreementController::ChildPrivacyButton)
        .Field("m_startPage", &HeskAgreementController::m_startPage)
        .Field("Hint", &HeskAgreementController::Hint)
        .Field("Failure", &HeskAgreementController::Failure)
        .Field("SelfInit", &HeskAgreementController::SelfInit)
        .Field("m_mask", &HeskAgreementController::m_mask);
}

void HeskAgreementController::OnStart() {
    if (SelfInit) {
        // m_ownController keeps the object alive for as long as the screen needs it; Init is
        // handed only a pointer to it.
        m_ownController = std::make_unique<HeskSDKController>();
        Init(m_ownController.get());
    }
    m_mask->Owner().SetActive(false);
}

// The registered handlers point to this object, so they must go before it does. The language
// handler is registered only when some but not all documents lack an address, yet it is taken off
// in every case.
void HeskAgreementController::OnDestroy() {
    DomainEvents::Unregister<LanguageEvent>({this, &HeskAgreementController::OnLanguage});
    DomainEvents::Unregister<HeskLoginCanceled>({this, &HeskAgreementController::HandleHeskLoginCanceled});
    DomainEvents::Unregister<HeskLoginFailed>({this, &HeskAgreementController::HandleHeskLoginFailed});
}

void HeskAgreementController::Init(Ref<HeskSDKController> controller) {
    HeskAgreement->SetActive(true);
    m_heskSdkController = controller;
    // A screen that stands alone neither loads the saved choice nor listens to changes of the tick
    // box.
    if (!SelfInit) {
        InitAgreement();
    }
    m_mask->Owner().SetActive(false);
    HideMissingDocuments();

    AgreementClickListener->OnHyperLinkClicked = {this, &HeskAgreementController::HandleHyperLinkClicked};
    UserAgreeButton->OnClick.Add({this, &HeskAgreementController::ShowAgreement});
    PrivacyButton->OnClick.Add({this, &HeskAgreementController::ShowPrivacy});
    ChildPrivacyButton->OnClick.Add({this, &HeskAgreementController::ShowChildPrivacy});
    DomainEvents::Register<HeskLoginCanceled>({this, &HeskAgreementController::HandleHeskLoginCanceled});
    DomainEvents::Register<HeskLoginFailed>({this, &HeskAgreementController::HandleHeskLoginFailed});
}

void HeskAgreementController::InitAgreement() {
    m_agreementSuccess = DeviceCacher::GetCNData().IsAgreePolicy;
    if (m_startPage) {
        m_startPage->Owner().SetActive(false);
    }
    if (AgreeToggle) {
        // The saved choice is set before the handler is added, so loading it does not set off the
        // fades of OnToggleChanged.
        AgreeToggle->SetOn(m_agreementSuccess);
        AgreeToggle->OnValueChanged.Add({this, &HeskAgreementController::OnToggleChanged});
    }
    if (!m_agreementSuccess && Hint) {
        Hint->SetActive(true);
    }
}

void HeskAgreementController::HideMissingDocuments() {
    UserAgreeButton->Owner().SetActive(!AddressOf("user").empty());
    PrivacyButton->Owner().SetActive(!AddressOf("privacy").empty());
    ChildPrivacyButton->Owner().SetActive(!AddressOf("child").empty());
    const auto links = {"user", "privacy", "child"};
    const auto missing = std::ranges::count_if(links, [](const char* link) { return AddressOf(link).empty(); });
    if (missing == 0) {
        return;
    }
    SceneObject& sentence = AgreementClickListener->Owner();
    auto& changer = *sentence.GetComponent<LanguageTextChanger>();
    if (missing < std::ssize(links)) {
        // The sentence still names every document, and links only those that can be opened.
        m_sentenceKey = changer.Key;
        // The key has to be read before this, because the component that held it goes. From here
        // on OnLanguage rewrites the sentence when the language changes.
        changer.Remove();
        ShowSentence();
        DomainEvents::Register<LanguageEvent>({this, &HeskAgreementController::OnLanguage});
        return;
    }
    // With all three addresses empty the component stays and gets a key whose sentence names no
    // document, so no language handler is needed here.
    changer.SetKey(SENTENCE_WITHOUT_DOCUMENTS);
    sentence.Parent()->GetTransform().SetSize(PANEL_SIZE_WITHOUT_DOCUMENTS);
    // Only the height changes: a part at (-400, 30) moves to (-400, 0) and so keeps its place in
    // the row.
    for (Transform* part : {&AgreeToggle->GetTransform(), &sentence.GetTransform()}) {
        part->SetAnchoredPosition({part->AnchoredPosition().x, 0});
    }
}

void HeskAgreementController::ShowSentence() {
    // Each call starts again from the language's full message, since Unlinked has removed links
    // from the copy shown before. Each round of the loop then works on the result of the last one.
    std::string text = LanguageManager::I().GetMessage(m_sentenceKey);
    for (const char* link : {"user", "privacy", "child"}) {
        if (AddressOf(link).empty()) {
            text = Unlinked(std::move(text), link);
        }
    }
    AgreementClickListener->GetComponent<Text>()->SetText(text);
}

void HeskAgreementController::ShowToggle() {
    AgreeToggle->Owner().SetActive(true);
    AgreementClickListener->Owner().SetActive(true);
}

void HeskAgreementController::DisableToggle() { AgreeToggle->SetInteractable(false); }

void HeskAgreementController::OnToggleChanged(bool isOn) {
    m_agreementSuccess = isOn;
    // The hint may be inactive at this moment, and its text would not be found without
    // Inactive::Include.
    Text& hint = *Hint->GetComponentInChildren<Text>(Inactive::Include);
    if (isOn) {
        Tweens::Fade(hint, 0, FADE_TIME);
        ShowStartPage();
    } else {
        Tweens::Fade(*m_startPage, 0, FADE_TIME);
        m_startPage->Owner().SetActive(false);
        StartButton().SetInteractable(false);
        FadeInFromClear(hint, FADE_TIME);
        Hint->SetActive(true);
    }
}

Task<> HeskAgreementController::WaitPressToStart() {
    // The same value serves Add and Remove, so that what is taken off at the end matches what was
    // added.
    const Action listener{this, &HeskAgreementController::OnStartPressed};
    ShowStartPage();
    // Reset before waiting, or the press of an earlier login attempt would end this wait at once.
    m_loginClicked = false;
    StartButton().OnClick.Add(listener);
    while (!m_loginClicked) {
        co_await PollPause();
    }
    StartButton().OnClick.Remove(listener);
}

void HeskAgreementController::OnStartPressed() {
    // WaitPressToStart shows the start page whether or not the box is ticked, so the press is
    // tested here. Without the tick it changes nothing and the wait goes on.
    if (!AgreeToggle->IsOn()) {
        return;
    }
    // The choice is locked while the login runs; the handlers for a failed and a cancelled login
    // unlock it.
    DisableToggle();
    StartButton().SetInteractable(false);
    m_loginClicked = true;
    if (Failure) {
        Failure->SetActive(false);
    }
    for (Button* button : {UserAgreeButton, PrivacyButton, ChildPrivacyButton}) {
        button->OnClick.Clear();
    }
}

void HeskAgreementController::ShowStartPage() {
    m_startPage->Owner().SetActive(true);
    Tweens::Fade(*m_startPage, 1, FADE_TIME);
    StartButton().SetInteractable(true);
}

Button& HeskAgreementController::StartButton() const { return *m_startPage->GetComponent<Button>(); }

void HeskAgreementController::Save(bool agree) {
    // The whole record is read first and written back, so that its other fields survive the change
    // of this one.
    CNData data = DeviceCacher::GetCNData();
    data.IsAgreePolicy = agree;
    DeviceCacher::SaveCNData(data);
}

void HeskAgreementController::DoFade(float fadeTime) { FadeInFromClear(*m_mask, fadeTime); }

void HeskAgreementController::Close() { HeskAgreement->SetActive(false); }

void HeskAgreementController::ShowAgreement() { m_heskSdkController->ShowUserAgreement(); }

void HeskAgreementController::ShowPrivacy() { m_heskSdkController->ShowPrivacy(); }

void HeskAgreementController::ShowChildPrivacy() { m_heskSdkController->ShowChildPrivacy(); }

void HeskAgreementController::HandleHyperLinkClicked(const std::string& linkID) {
    // This also stops an unknown link, for which AddressOf returns the empty text.
    if (AddressOf(linkID).empty()) {
        return;
    }
    if (linkID == "user") {
        ShowAgreement();
    } else if (linkID == "privacy") {
        ShowPrivacy();
    } else if (linkID == "child") {
        ShowChildPrivacy();
    }
}

void HeskAgreementController::HandleHeskLoginFailed(const HeskLoginFailed& event) {
    Log::Info("HandleHeskLoginFailed");
    // Only the box is unlocked here. The start button stays disabled until ShowStartPage runs,
    // through a new WaitPressToStart or a fresh tick.
    AgreeToggle->SetInteractable(true);
    if (Failure) {
        // OnStartPressed has hidden this object, so the search must include inactive ones. The
        // text is set before the object is shown.
        Failure->GetComponentInChildren<LanguageTextChanger>(Inactive::Include)->SetKey(TextOf(event.Reason));
        Failure->SetActive(true);
    }
}

void HeskAgreementController::HandleHeskLoginCanceled(const HeskLoginCanceled&) {
    Log::Info("HandleHeskLoginCanceled");
    AgreeToggle->SetInteractable(true);
}

}  // namespace Marlo::UI
