/*
 * Runs fades of a canvas group, a line of text and two particle systems on simulated time and
 * checks what they leave behind. Objects are built from JSON, a fade is started, and RunFor lets
 * time pass before alpha, activity and callbacks are read.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"
#include "services/tween/FadeTweenHelper.h"
#include "services/tween/ParticleFade.h"
#include "services/tween/TweenTextFade.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

using Fading = EngineTest;

TEST_F(Fading, AGroupEndsActiveOnlyIfItIsMeantToShow) {
    struct Case {
        bool IsShow;
        float To, Seconds;
        bool EndsActive;
    };
    // One group serves the cases in turn, so the second also shows that a fade wakes a group which
    // the first left inactive.
    CanvasGroup& group = *Make(R"({"name": "Panel", "CanvasGroup": {}})").GetComponent<CanvasGroup>();
    // The target alpha decides, not IsShow: showing to 0 ends inactive, while hiding to 0.5 ends
    // active.
    for (const Case each : {Case{false, 0, 0.3f, false}, Case{true, 1, 0.3f, true}, Case{true, 0, 0, false},
                            Case{false, 0.5f, 0, true}}) {
        bool isDone = false;
        FadeTweenHelper::Fade(&group, each.IsShow, 1 - each.To, each.To, each.Seconds, [&] { isDone = true; });
        // A fade of zero seconds calls back before Fade returns; a longer one must not have done
        // so yet.
        EXPECT_EQ(isDone, each.Seconds == 0);
        RunFor(0.4f);
        EXPECT_TRUE(isDone);
        EXPECT_EQ(group.Owner().IsActive(), each.EndsActive);
    }
}

TEST_F(Fading, ALineIsHeldForItsTimeAndOneThatIsReplacedNeverCallsBack) {
    TweenTextFade& line = *Make(R"({"name": "Line", "Text": {}, "TweenTextFade": {}})").GetComponent<TweenTextFade>();
    std::string finished;
    line.Show("High tide", 0, {}, [&] { finished += "first"; });
    RunFor(2.5f);
    EXPECT_EQ(line.State, TextFadeState::FadeOut);

    line.Show("Low tide", 4.5f, {}, [&] { finished += "second"; });
    RunFor(5.3f);
    // Still displayed after 5.3 seconds, so the 4.5 are not counted from the call to Show.
    EXPECT_EQ(line.State, TextFadeState::Display);
    EXPECT_TRUE(line.Owner().IsActive());
    RunFor(1.4f);
    // Had the replaced line called back as well, this would read "firstsecond".
    EXPECT_EQ(finished, "second");
    EXPECT_FALSE(line.Owner().IsActive());
}

TEST_F(Fading, OneGroupOfParticlesGivesWayToAnother) {
    SceneObject& weather = Make(R"({"name": "Weather",
        "ParticleCrossFade": {"FadeOut": "Rain", "FadeIn": "Snow", "MaxAlpha": 0.8}, "children": [
        {"name": "Rain", "ParticleSystem": {}, "ParticleRenderer": {}, "ParticleFadeBase": {"m_renderers": ["."]}},
        {"name": "Snow", "ParticleSystem": {}, "ParticleRenderer": {}, "ParticleFadeBase": {"m_renderers": ["."]}}]})");
    const auto alphaOf = [&](const char* name) {
        return weather.Find(name)->GetComponent<ParticleRenderer>()->GetMaterial()->GetColor().a;
    };
    weather.GetComponent<ParticleCrossFade>()->SetAlpha(0.25f);
    // At 0.25 the incoming group has 0.25 * 0.8 = 0.2 and the outgoing one 0.75 * 0.8 = 0.6.
    EXPECT_FLOAT_EQ(alphaOf("Snow"), 0.2f);
    EXPECT_FLOAT_EQ(alphaOf("Rain"), 0.6f);

    weather.GetComponent<ParticleCrossFade>()->CrossFade();
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(alphaOf("Snow"), 0.8f);
    EXPECT_FALSE(weather.Find("Rain")->IsActive());
}

}  // namespace
}  // namespace Marlo
