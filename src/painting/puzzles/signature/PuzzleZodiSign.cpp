/*
 * Lets the player sign with handwritten letters and reveals the matching pieces of a signature.
 * Each brush up starts a timed check, and a new stroke stops it, so a letter of several strokes is
 * read once, after the pause. The check crops the painted area, has the trained model label it and
 * turns the label into a word. An unknown or repeated word is wiped and counted as a try; a new
 * one reveals its pieces, and the puzzle ends when K, A and C are all shown.
 */
#include "painting/puzzles/signature/PuzzleZodiSign.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/PageConfig.h"
#include "painting/kit/PaintBounds.h"
#include "painting/tools/EraserController.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "platform/analytics/MarloAnalyticsManager.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleManager.h"
#include "recognition/LetterReading.h"
#include "recognition/SVMTrainedModelBinary.h"
#include "recognition/TrainedModelLoader.h"
#include "services/Chapter.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/save/PigmentColor.h"

namespace Marlo::Puzzles {

namespace {

constexpr float REVEAL_TIME = 1;
constexpr float HAND_MOVE_TIME = 0.7f;
constexpr float ENDING_TIME = 2;
constexpr std::string_view WHOLE_NAME = "ZODI";
constexpr std::string_view MONOGRAM = "ACK";

// Maps a model label to the word used in the rest of the code. "_A" counts as "A" and "ACK"
// becomes "ZODI", while an unlisted label gives an empty word, which the caller treats as a failed
// reading.
std::string WordOf(const std::string& label) {
    if (label == "A" || label == "C" || label == "K" || label == "AC") {
        return label;
    }
    if (label == "_A") {
        return "A";
    }
    if (label == MONOGRAM) {
        return std::string(WHOLE_NAME);
    }
    Log::Info("辨識出字母:{}", label);
    return {};
}

bool Reveals(std::string_view word, std::string_view letter) {
    const auto holdsLetter = [letter](std::string_view text) { return text.find(letter) != std::string_view::npos; };
    // The whole name also reveals the letters of the monogram. For "ZODI" and "K" the first search
    // fails, but "ACK" holds the K, so the piece is shown. "AC" reveals both "A" and "C" through
    // the first search alone.
    return holdsLetter(word) || (word == WHOLE_NAME && holdsLetter(MONOGRAM));
}

}  // namespace

REGISTER_TYPE(PuzzleZodiSign, PuzzlePaintBase);

void PuzzleZodiSign::Reflect(TypeBuilder<PuzzleZodiSign>& type) {
    type.Field("m_basePaintingTex", &PuzzleZodiSign::m_basePaintingTex)
        .Field("m_eraserController", &PuzzleZodiSign::m_eraserController)
        .Field("m_correctOS", &PuzzleZodiSign::m_correctOS)
        .Field("m_incorrectOS", &PuzzleZodiSign::m_incorrectOS)
        .Field("m_duplicatedOS", &PuzzleZodiSign::m_duplicatedOS)
        .Field("m_erasingSound", &PuzzleZodiSign::m_erasingSound)
        .Field("m_endingSound", &PuzzleZodiSign::m_endingSound)
        .Field("m_paintedSound_A", &PuzzleZodiSign::m_paintedSound_A)
        .Field("m_paintedSound_C", &PuzzleZodiSign::m_paintedSound_C)
        .Field("m_paintedSound_K", &PuzzleZodiSign::m_paintedSound_K)
        .Field("Signatures", &PuzzleZodiSign::Signatures);
}

void Signature::Reflect(TypeBuilder<Signature>& type) {
    type.Field("Letter", &Signature::Letter).Field("SignatureObj", &Signature::SignatureObj);
}

void ZodiSignAnalytic::Reflect(TypeBuilder<ZodiSignAnalytic>& type) {
    type.Field("Word", &ZodiSignAnalytic::Word).Field("TryCount", &ZodiSignAnalytic::TryCount);
}

void PuzzleZodiSign::Init(Marlo::Chapter chapter) {
    InitPuzzle();
    PuzzleBase::Init(chapter);
    m_inkController->FillInkWith(Color::Black(), PigmentColor::Unknown);
    MarloAnalyticsManager::RegisterQuitAnalytic({this, &PuzzleZodiSign::SendAnalyticsOnLeave});
}

void PuzzleZodiSign::InitPuzzle() {
    Log::Info("Initial puzzle : Puzzle Zodi Sign");
    const Vec2 size = m_basePaintingTex.Setting().Size;
    const auto page = std::make_shared<TransparentPageConfig>();
    page->UniqueId = MAINPAINT_ID;
    page->InitTransparentTex2D(static_cast<int>(size.x), static_cast<int>(size.y));
    m_paintController->PageConfig = page;
    m_eraserController->Init(*m_inputController);
    // A model that is already loaded is bound at once. Otherwise BindModel runs as the loader's
    // callback, and m_svmMatcher may still be null when the first strokes are made.
    if (ImageRecognition::TrainedModelLoader::CurrentModel()) {
        BindModel();
    } else {
        // Not on this object: it is about to be deactivated, which would end the routine.
        PuzzleManager::I()->StartRoutine(
            ImageRecognition::TrainedModelLoader::LoadModel({this, &PuzzleZodiSign::BindModel}));
    }
    PuzzlePaintBase::InitPuzzle();
}

void PuzzleZodiSign::BindModel() {
    m_svmMatcher = ImageRecognition::TrainedModelLoader::CurrentModel();
    m_svmMatcher->CreateSVM();
}

void PuzzleZodiSign::Unload() {
    MarloAnalyticsManager::UnregisterQuitAnalytic({this, &PuzzleZodiSign::SendAnalyticsOnLeave});
    // Once the signature is done nothing reads letters again, and the model's machines hold some nine megabytes.
    // A signature left unfinished keeps them, for the way back to the easel.
    if (PuzzleManager::I()->IsPassPuzzle(Key)) {
        // Both references are dropped, this object's and the loader's, since either one could keep
        // the model in memory.
        m_svmMatcher.reset();
        ImageRecognition::TrainedModelLoader::SetCurrentModel(nullptr);
    }
}

void PuzzleZodiSign::OnBrushDown() {
    PuzzlePaintBase::OnBrushDown();
    m_stillDrawing = true;
    m_pendingCheck.Stop();
}

void PuzzleZodiSign::OnBrushUp() {
    PuzzlePaintBase::OnBrushUp();
    m_stillDrawing = false;
    // The handle is kept so that OnBrushDown can stop the check during the pause.
    m_pendingCheck = StartRoutine(CheckAfterPause());
}

Routine PuzzleZodiSign::CheckAfterPause() {
    co_await Seconds(StopWritingCheckTime);
    if (m_stillDrawing) {
        co_return;
    }
    // From here on a new stroke must not cut the reveal short, or the last letter would go unrewarded.
    m_pendingCheck = {};

    const std::string word = MatchCheck();
    // This must be asked before EnableSignature, which activates the pieces and would make each
    // new word look repeated.
    const bool isRepeated = SignatureEnabled(word);
    if (word.empty() || isRepeated) {
        Erase();
        ShowOS(isRepeated ? m_duplicatedOS : m_incorrectOS);
        AddAnalyticssTryCount();
        co_return;
    }
    // The strokes go before the reveal, so the signature pieces take their place. The paint rect
    // is reset too, so the next reading covers only new strokes.
    Clear();
    ShowOS(m_correctOS);
    PlaySound(word);
    co_await EnableSignature(word);
    // The pieces are active as soon as EnableSignature returns, though still fading in, so this
    // check already counts them.
    if (CheckIsComplete()) {
        co_await CompletePuzzle();
    }
    SendAnalytics(word);
}

std::string PuzzleZodiSign::MatchCheck() {
    // A mere tap leaves the paint rect inside out.
    if (!m_svmMatcher || m_inputController->PaintRect.IsEmpty()) {
        return {};
    }
    const auto reading = ImageRecognition::LetterReading::Of(*GetCurrentTex2D());
    PeekTex2D = reading.Gray;
    return WordOf(m_svmMatcher->Predict(reading.Description));
}

std::shared_ptr<Texture2D> PuzzleZodiSign::GetCurrentTex2D() const {
    const PaintBounds& bounds = m_inputController->PaintRect;
    // Only the painted rectangle is read back, so the model sees the letter without the empty page
    // around it.
    const Rect area(bounds.XMin, bounds.YMin, bounds.Width(), bounds.Height());
    return RenderTextureHelper::RenderTex2Tex2D(*m_paintController->BackLayerController->RenderTexture(), area);
}

bool PuzzleZodiSign::SignatureEnabled(std::string_view letter) const {
    bool hasPiece = false;
    for (const Signature& piece : Signatures) {
        if (piece.Letter != letter) {
            continue;
        }
        if (!piece.SignatureObj->IsActiveSelf()) {
            // One inactive piece is enough for the answer no. Yes needs at least one piece with
            // this letter, so a word that has no piece of its own, as "AC" may not, is never taken
            // for a repeat.
            return false;
        }
        hasPiece = true;
    }
    return hasPiece;
}

bool PuzzleZodiSign::CheckIsComplete() const {
    const auto isShown = [this](const std::string& letter) {
        // A letter counts under its plain name or with a leading underscore, so "A" is met by
        // pieces named "A" or "_A".
        return SignatureEnabled(letter) || SignatureEnabled("_" + letter);
    };
    return isShown("K") && isShown("A") && isShown("C");
}

Routine PuzzleZodiSign::EnableSignature(std::string word) {
    for (const Signature& piece : Signatures) {
        if (!Reveals(word, piece.Letter)) {
            continue;
        }
        piece.SignatureObj->SetActive(true);
        Image& image = *piece.SignatureObj->GetComponent<Image>();
        // The alpha is cleared in the same step as the activation, so the piece does not flash
        // before its fade. A piece already shown by an earlier word fades in anew.
        image.SetAlpha(0);
        Tweens::Fade(image, 1, REVEAL_TIME);
        // The wait is one frame, not the whole fade, so several pieces start almost together and
        // overlap.
        co_await NextFrame();
    }
}

Routine PuzzleZodiSign::CompletePuzzle() {
    LockInput(true);
    ShowCompleteOS();
    PlayOneShot(m_endingSound);
    co_await Seconds(ENDING_TIME);
    OnCompleted();
}

void PuzzleZodiSign::Erase() {
    m_paintingHand->Hide(HAND_MOVE_TIME);
    const Tween wipe = m_eraserController->PlayEraserAnim();
    const Tween fade = Tweens::Fade(BackLayerImage(), 0, wipe.Duration());
    const auto finish = [this] {
        m_paintingHand->Show(HAND_MOVE_TIME);
        // The fade ends at alpha 0, so the layer must be made visible again for the next strokes.
        BackLayerImage().SetAlpha(1);
        LockInput(false);
        Clear();
    };
    Sequence::Create()
        .Append(wipe)
        .Join(fade.SetEase(Ease::Linear))
        .OnStart({this, [this] { LockInput(true); }})
        .OnComplete({this, finish});
    PlayOneShot(m_erasingSound);
}

void PuzzleZodiSign::Clear() {
    m_inputController->ResetPaintRect();
    m_paintController->ClearCanvas();
}

void PuzzleZodiSign::PlaySound(std::string_view word) const {
    // Only single letters have a sound; "AC" and "ZODI" pass through silently.
    if (word == "A") {
        PlayOneShot(m_paintedSound_A);
    } else if (word == "C") {
        PlayOneShot(m_paintedSound_C);
    } else if (word == "K") {
        PlayOneShot(m_paintedSound_K);
    }
}

void PuzzleZodiSign::SendAnalytics(std::string word) {
    m_analytics.Word = std::move(word);
    MarloAnalyticsManager::Send("Puzzle", "ZodiSignError", m_analytics);
    // The count covers the failed readings before this word, so it starts again from zero for the
    // next one.
    m_analytics.TryCount = 0;
}

}  // namespace Marlo::Puzzles
