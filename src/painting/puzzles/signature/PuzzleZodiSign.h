#pragma once

#include <memory>
#include <string>
#include <vector>

#include "painting/puzzles/PuzzlePaintSettings.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "platform/analytics/IAnalyticData.h"
#include "recognition/SVMTrainedModelBinary.h"
#include "services/Chapter.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

class EraserController;

/// A printed piece of the signature. It is shown while its object is active.
struct Signature {
    std::string Letter;
    Ref<SceneObject> SignatureObj;  ///< Carries an image.

    static void Reflect(TypeBuilder<Signature>& type);
};

/// Reports an accepted word, and how many attempts were rejected before it.
struct ZodiSignAnalytic : IAnalyticData {
    std::string Word;
    int TryCount = 0;

    std::string GetDataJson() const override { return ToJson(*this).Dump(); }

    static void Reflect(TypeBuilder<ZodiSignAnalytic>& type);
};

/// The player writes the letters A, C and K with the brush. After each pause the letter model reads the page: a new
/// letter reveals its piece of the signature, and anything else is wiped off.
class PuzzleZodiSign : public PuzzlePaintBase {
public:
    std::shared_ptr<Texture2D> PeekTex2D;  ///< What the recogniser saw last; for debugging.
    std::vector<Signature> Signatures;

    void Init(Marlo::Chapter chapter) override;
    void InitPuzzle() override;
    void Unload() override;
    void OnBrushDown() override;
    void OnBrushUp() override;

    /// The word on the page: "A", "C", "K", "AC" or "ZODI". Empty when it cannot be read.
    std::string MatchCheck();
    /// Whether pieces carry exactly this letter, and all of them are shown.
    bool SignatureEnabled(std::string_view letter) const;
    bool CheckIsComplete() const;

    static void Reflect(TypeBuilder<PuzzleZodiSign>& type);

protected:
    /// There is no palette to bring up to date.
    void CurrentPuzzle() override {}

private:
    static constexpr const char* MAINPAINT_ID = "ZodiSign";
    static constexpr float StopWritingCheckTime = 1.25f;  ///< Seconds of quiet before the page is read.

    void BindModel();
    Routine CheckAfterPause();
    std::shared_ptr<Texture2D> GetCurrentTex2D() const;
    Routine EnableSignature(std::string word);
    Routine CompletePuzzle();
    void Erase();
    void Clear();
    void PlaySound(std::string_view word) const;
    void ShowCompleteOS() { ShowOS(OS_End()); }
    void SendAnalytics(std::string word);
    void SendAnalyticsOnLeave() { SendAnalytics("Leave"); }
    void AddAnalyticssTryCount() { ++m_analytics.TryCount; }

    ZodiSignAnalytic m_analytics;
    PaintTexture m_basePaintingTex;  ///< Gives the page its size.
    Ref<EraserController> m_eraserController;
    std::string m_correctOS;
    std::string m_incorrectOS;
    std::string m_duplicatedOS;
    std::string m_erasingSound;
    std::string m_endingSound;
    std::string m_paintedSound_A;
    std::string m_paintedSound_C;
    std::string m_paintedSound_K;
    std::shared_ptr<ImageRecognition::SVMTrainedModelBinary> m_svmMatcher;
    bool m_stillDrawing = false;
    RoutineHandle m_pendingCheck;
};

}  // namespace Marlo::Puzzles
