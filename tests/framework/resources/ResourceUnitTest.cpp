/*
 * Loads enum-keyed template sets, a mixed package and a folder of sprites, then clears them or
 * breaks one of their files. The fixture writes two small templates and points a unit at them
 * before the test body runs. Asynchronous loads are routines handed to the loader and progress as
 * frames run, so a wait comes before their results are read.
 */
#include "framework/resources/BaseResource.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/ResourcePackage.h"
#include "framework/resources/SpriteResource.h"
#include "support/EngineTest.h"

namespace Orvin {
namespace {

enum class Screens { Menu, Hud };
REFLECT_ENUM(Screens, Menu, Hud)

class ResourceUnits : public EngineTest {
protected:
    ResourceUnits() {
        WriteAsset("Screens/Menu.template.json", "{}");
        WriteAsset("Screens/Hud.template.json", "{}");
        m_unit.Initialize<Screens>("Screens/");
    }

    ResourceUnit m_unit;
};

TEST_F(ResourceUnits, TheLoaderLoadsAUnitOnceUntilItIsCleared) {
    std::string heard;
    m_unit.OnLoadProgress.Add([&](float share) { heard += fmt::format("{} ", share); });
    ResourceLoader::I()->OnUnloading.Add([&] { heard += "end "; });
    // Three requests for the unit, two here and one below, leave a single pair of shares in the
    // string: 0 and 0.5, for its two templates. A second real load would add another pair.
    ResourceLoader::I()->Load({&m_unit, &m_unit}, [&] { heard += "back "; });
    RunFor(0.2f);
    ResourceLoader::I()->Load(m_unit, {});
    EXPECT_EQ(heard, "0 0.5 back end end ");
    EXPECT_TRUE(m_unit.IsLoaded() && m_unit.Get(Screens::Hud));

    ResourceLoader::I()->ClearResource();
    EXPECT_FALSE(m_unit.IsLoaded() || m_unit.Get(Screens::Hud));
}

TEST_F(ResourceUnits, APackageLoadsSingleKeysAtOnceAndItsPreloadsLater) {
    ResourcePackage package;
    package.Resource().push_back({&m_unit, "Menu"});
    package.PreResources().push_back({&m_unit, ResourceUnit::All});
    package.Load();
    // Load reads the single key before it returns, while the entry in PreResources waits for
    // LoadAsync. The missing Hud proves that the two lists are kept apart.
    EXPECT_TRUE(m_unit.Get("Menu") && !m_unit.Get("Hud"));

    ResourceLoader::I()->StartRoutine(package.LoadAsync({}));
    ASSERT_TRUE(RunUntil([&] { return package.IsLoaded(); }));
    EXPECT_TRUE(m_unit.Get("Hud"));
}

TEST_F(ResourceUnits, FixedSetsAreFoundByName) {
    struct ScreenSet : BaseResource<Screens> {
        ScreenSet() { m_root = "Screens"; }
    } screens;
    ResourceLoader::I()->StartRoutine(screens.LoadAsync({}));
    RunFor(0.2f);
    EXPECT_EQ(screens.Get(Screens::Hud)->Name(), "Hud");

    SpriteResource faces("Rooms/KitchenDay");
    faces.Load();
    EXPECT_TRUE(faces.Get("front") && !faces.Get(7));
}

TEST_F(ResourceUnits, ABrokenTemplateIsLoggedOnceByNameWhicheverWayASetLoadsIt) {
    // The JSON stops after a key, so it cannot be parsed. Menu stays intact, to show that one bad
    // template does not take the rest of its set with it.
    WriteAsset("Screens/Hud.template.json", "{\"Hud\": ");
    struct ScreenSet : BaseResource<Screens> {
        ScreenSet() { m_root = "Screens"; }
    } screens;
    const std::function<Routine()> loads[] = {[&] { return m_unit.LoadAsync([] {}); },
                                              [&] { return screens.LoadAsync([] {}); }};
    for (const auto& load : loads) {
        ResourceLoader::I()->StartRoutine(load());
        RunFor(0.2f);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Screens/Hud")));
    }
    EXPECT_FALSE(m_unit.Get(Screens::Hud) || screens.Get(Screens::Hud));
    EXPECT_TRUE(m_unit.Get(Screens::Menu) && screens.Get(Screens::Menu));
}

}  // namespace
}  // namespace Orvin
