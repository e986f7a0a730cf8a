/*
 * Runs the bundle system from building bundles to loading assets out of them, with a loopback
 * server in place of a real one. Ship writes bundles where the program finds its own, and Publish
 * builds a version and hands its files to the server. An update then goes through a fixed order:
 * fetch the catalog, prepare, download. The fixture turns the callbacks of these steps into plain
 * results, and the tests check them against the requests the server saw, the errors logged, the
 * bundles open and the text read from them.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/system/Checksums.h"
#include "engine/system/SimulatedDevice.h"
#include "framework/resources/ResourceSystem.h"
#include "framework/resources/bundles/AssetBundleMonitor.h"
#include "framework/resources/bundles/AssetBundleSettings.h"
#include "framework/resources/bundles/AssetBundleSystem.h"
#include "framework/widgets/DisplayGroups.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Orvin::AssetBundle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Counts how often each file of a folder is opened, by anyone.
class OpenCounter {
public:
    // Non-blocking, because Opens reads until nothing is left. On a blocking descriptor that last
    // read would wait for the next event and hang the test.
    explicit OpenCounter(const Path& folder) : m_watch(inotify_init1(IN_NONBLOCK)) {
        // Watching the folder rather than its files makes the events carry file names. Opens from
        // before this call are not counted, so create the counter after the bundles are written.
        inotify_add_watch(m_watch, folder.c_str(), IN_OPEN);
    }
    // The object owns the descriptor, and a copy would close it a second time.
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;
    ~OpenCounter() { close(m_watch); }

    // Takes in the waiting events for every file and returns the running total for one. Totals
    // grow over the counter's life and are not reset by a call; a file that was never opened gives
    // 0.
    int Opens(const std::string& file) {
        // The events are read in place through a cast pointer, so the buffer needs their
        // alignment.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size = 0; (size = read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + size;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(at);
                // An event about the folder itself has no name and a length of 0.
                if (event.len > 0) {
                    ++m_opens[event.name];
                }
                // Records differ in size: the length covers the name with its padding, so this
                // lands on the next header.
                at += sizeof(inotify_event) + event.len;
            }
        }
        return m_opens[file];
    }

private:
    int m_watch;
    std::map<std::string, int> m_opens;
};

// Fixture that owns the server and offers the steps of an update as calls that return true or
// false.
class Bundles : public EngineTest {
protected:
    /// A bundle that holds one text, "note".
    struct Note {
        std::string bundle;
        std::string text;
        std::vector<std::string> dependencies;
    };

    static constexpr const char* PLATFORM = "StandaloneLinux";

    Bundles() { Log::SetPrintedLevel(LogLevel::Exception); }

    /// Writes the bundles with their manifest and catalog. A bundle's size is the length of its text.
    static void Build(const Path& folder, const std::vector<Note>& notes) {
        BundleManifest manifest;
        AssetBundleCatalogs catalogs;
        for (const Note& note : notes) {
            // Besides its note, every bundle holds a template named Box with a ColorGroup, which
            // the cache tests load.
            const BundleFile bundle{note.bundle,
                                    {{"texts/note.txt", note.text}, {"Box.template.json", R"({"ColorGroup": {}})"}}};
            manifest.AddBundle(folder, bundle, note.dependencies);
            // The hash comes out of the manifest, so the bundle must have been added there first.
            // The checksum covers the encoded bytes, which lets a test serve other bytes under the
            // same name and have them refused.
            catalogs.SetCatalog(
                {note.bundle, {}, manifest.GetHash(note.bundle), Crc32(bundle.Encode()), float(note.text.size())});
        }
        manifest.Save(folder, PLATFORM);
        Files::Replace(folder / "catalog.txt", catalogs.GetText());
    }

    void Ship(const std::vector<Note>& notes) const { Build(TempFolder() / "assets/AssetBundles", notes); }

    void Publish(const std::string& version, const std::vector<Note>& notes) {
        const Path folder = TempFolder() / "server" / version;
        Build(folder, notes);
        // Manifest and catalog lie in the same folder, so they are served too. The server gets the
        // contents, and publishing a version again replaces its earlier answers.
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            m_server.Serve(Address(version, file.path().filename()), {.Body = *Files::Read(file)});
        }
    }

    static std::string Address(const std::string& version, const std::string& file) {
        // Version "2" and file "b" give "/2/StandaloneLinux/b".
        return fmt::format("/{}/{}/{}", version, PLATFORM, file);
    }

    bool Await(const std::function<void(OnResult)>& start) {
        // Empty until the callback runs, which keeps "not answered yet" apart from "answered
        // false". Running out of time fails the test and also returns false.
        std::optional<bool> result;
        start([&](bool isSuccess) { result = isSuccess; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 120));
        return result.value_or(false);
    }

    bool Initialize(const std::string& variant = {}) {
        return Await([&](OnResult done) { System().Initialize(variant, done); });
    }

    bool FetchCatalog(const std::string& version, AssetBundleLoadType type = AssetBundleLoadType::Network) {
        return Await([&](OnResult done) {
            System().StartRoutine(System().DownloadCatalogs({m_server.Url("/"), version, type}, done));
        });
    }

    bool Update(const std::string& version) {
        // Stops at the first step that fails: nothing is prepared without a catalog, and nothing
        // is downloaded without a successful preparation.
        return FetchCatalog(version) && System().PrepareDownload(AssetBundlePackageType::Remain) &&
               Await([](OnResult done) { System().Download(done, {}); });
    }

    /// The files that the server was asked for since the last call.
    std::vector<std::string> TakeAsked() {
        std::vector<std::string> files;
        // The position is kept in the fixture between calls, so each request is reported once.
        // Only file names are returned, so the version asked for does not show.
        for (const auto requests = m_server.Requests(); m_seenRequests < requests.size(); ++m_seenRequests) {
            files.push_back(Path(requests[m_seenRequests].Path).filename());
        }
        return files;
    }

    static AssetBundleSystem& System() { return *AssetBundleSystem::I(); }

    static std::string NoteIn(const std::string& bundle) {
        // A failed load gives "none" rather than an empty text, so the two can be told apart in a
        // comparison.
        const auto note = System().Load<TextAsset>(bundle, "note");
        return note ? note->Text() : "none";
    }

    static std::string OpenBundles() {
        std::string names;
        for (const auto& [name, info] : AssetBundleMonitor::LoadedAB()) {
            // A space follows every name, the last one included, so expected strings end in a
            // space; no open bundle gives an empty string.
            names += name + " ";
        }
        return names;
    }

    LoopbackServer m_server;
    std::size_t m_seenRequests = 0;
};

TEST_F(Bundles, TheLargestStartFirstAndShippedOnesAreNotAskedOfTheServer) {
    // Four processors let four downloads start at once. By text length the order is f 7, b 6, e 5,
    // d 4, c 3, so the log shows "fbed" and c has to wait.
    Runtime::Service<SimulatedDevice>().Traits.ProcessorCount = 4;
    Ship({{"a", "1"}, {"b", "22"}});
    Publish("2", {{"a", "1"}, {"b", "22 new"}, {"c", "333"}, {"d", "4444"}, {"e", "55555"}, {"f", "7777777"}});
    ASSERT_TRUE(Initialize() && FetchCatalog("", AssetBundleLoadType::Streaming) && FetchCatalog("2"));
    ASSERT_TRUE(System().PrepareDownload(AssetBundlePackageType::Remain));
    EXPECT_EQ(System().FetchDownloadSize(), 26);

    EXPECT_TRUE(Await([&](OnResult done) {
        System().Download(done, {});
        std::string started;
        // Read directly after Download returns, so the list holds just the files begun within that
        // call. The letter after the first quote is the bundle's name.
        for (const std::string& line : LogLines()) {
            started +=
                line.find("Start downloading file") == std::string::npos ? "" : line.substr(line.find('\'') + 1, 1);
        }
        EXPECT_EQ(started, "fbed");
        // While a download runs, a second preparation is refused and a second download reports
        // failure at once.
        EXPECT_FALSE(System().PrepareDownload(AssetBundlePackageType::Remain));
        System().Download([](bool isSuccess) { EXPECT_FALSE(isSuccess); }, {});
    }));
    // Bundle a is the same as the shipped one and is not requested. The entry named after the
    // platform is the manifest.
    EXPECT_THAT(TakeAsked(), UnorderedElementsAre("catalog.txt", "b", "c", "d", "e", "f", PLATFORM));
    EXPECT_EQ(NoteIn("b"), "none");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("already downloading"), HasSubstr("is blocked"), HasSubstr("failed")));

    Restart();
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(System().LoadedAssetVersion(), "2");
    // After the restart, a still comes from the shipped bundles with "1" and b from the download
    // with "22 new".
    EXPECT_EQ(NoteIn("a") + NoteIn("b"), "122 new");
}

TEST_F(Bundles, AFailedDownloadKeepsWhatArrivedAndANewVersionPrunesTheRest) {
    // Two downloads at a time: large (11) and middle (7) go first, and small (1) follows when a
    // place is free.
    Runtime::Service<SimulatedDevice>().Traits.ProcessorCount = 2;
    Ship({{"small", "shipped"}});
    const std::vector<Note> notes{{"large", "a long text"}, {"middle", "shorter"}, {"small", "s"}};
    Publish("1", notes);
    // A well-formed bundle without contents. It decodes, but its bytes do not match the checksum
    // in the catalog.
    m_server.Serve(Address("1", "small"), {.Body = BundleFile{"small"}.Encode()});
    m_server.Hold(Address("1", "middle"));  // Still on its way when the damaged one arrives.
    EXPECT_FALSE(Update("1"));
    m_server.Release(Address("1", "middle"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("small with error: the bundle fails its checksum")));
    // The manifest is missing from this list, so it is not requested when a bundle fails.
    EXPECT_THAT(TakeAsked(), UnorderedElementsAre("catalog.txt", "large", "middle", "small"));
    EXPECT_EQ(NoteIn("small"), "shipped");

    Restart();
    Publish("1", notes);
    EXPECT_TRUE(Update("1"));
    // Large arrived whole the first time and is not requested again. Middle was still held back
    // when the update failed, so it is.
    EXPECT_THAT(TakeAsked(), UnorderedElementsAre("catalog.txt", "middle", "small", PLATFORM));

    Publish("2", {{"small", "s"}});
    EXPECT_TRUE(Update("2"));
    // Small is unchanged between the versions, so catalog and manifest are enough. Large is no
    // longer listed, and its file is deleted.
    EXPECT_THAT(TakeAsked(), ElementsAre("catalog.txt", PLATFORM));
    EXPECT_FALSE(std::filesystem::exists(AssetBundleConfig::GetAssetBundleDownloadPath() + "large"));
}

TEST_F(Bundles, ClearingStopsADownloadAndGoesBackToTheShippedBundles) {
    Ship({{"a", "shipped"}});
    Publish("1", {{"a", "new"}});
    ASSERT_TRUE(Update("1") && Initialize());
    EXPECT_EQ(NoteIn("a"), "new");

    Publish("2", {{"a", "newer"}, {"b", "more"}});
    // Holding b back keeps the download unfinished while the caches are cleared.
    m_server.Hold(Address("2", "b"));
    ASSERT_TRUE(FetchCatalog("2") && System().PrepareDownload(AssetBundlePackageType::Remain));
    bool isEnded = false;
    System().Download([&](bool) { isEnded = true; }, {});
    Step(3);
    bool isCleared = false;
    System().ClearAssetBundleCaches([&] { isCleared = true; });
    ASSERT_TRUE(RunUntil([&] { return isCleared; }));
    m_server.Release(Address("2", "b"));
    // Gives the released answer time to arrive. The callback of the stopped download must stay
    // silent even then.
    RunFor(1);
    EXPECT_FALSE(isEnded);
    // Clearing removes the saved version along with the files, and the shipped text is readable
    // again without another Initialize.
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), "");
    EXPECT_FALSE(std::filesystem::exists(AssetBundleConfig::GetAssetBundleDownloadPath() + "a"));
    EXPECT_EQ(NoteIn("a"), "shipped");
}

TEST_F(Bundles, ADroppedConnectionEndsInFalse) {
    Ship({});
    Publish("1", {{"a", "text"}});
    // The body is the right one, but the connection ends before all of it is sent.
    m_server.Serve(Address("1", "a"), {.Body = *Files::Read(TempFolder() / "server/1/a"), .IsCutShort = true});
    EXPECT_FALSE(Update("1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Download failed for file")));
    EXPECT_EQ(AssetBundleConfig::SavedAssetVersion(), "");
}

TEST_F(Bundles, ABadCatalogTouchesNothing) {
    // A file just outside the download folder, where a bundle named "../x" would land.
    Files::Replace(Files::DataFolder() / "x", "the save");
    Publish("1", {{"a", "text"}});
    ASSERT_TRUE(Update("1"));
    // The first three names climb out of the folder, start at the root or have an empty part. The
    // other two catalogs have a plain name but a comma in the last number or a negative second
    // line.
    for (const std::string catalog :
         {"../x\n0\n0\n1\n1\n", "/x\n0\n0\n1\n1\n", "a//b\n0\n0\n1\n1\n", "b\n0\n0\n1\n1,5\n", "b\n-1\n0\n1\n1\n"}) {
        m_server.Serve(Address("2", "catalog.txt"), {.Body = catalog});
        EXPECT_FALSE(FetchCatalog("2")) << catalog;
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    EXPECT_EQ(Files::Read(Files::DataFolder() / "x"), "the save");
    // The refused catalogs do not list a, so its survival shows that none of them led to pruning.
    EXPECT_TRUE(std::filesystem::exists(AssetBundleConfig::GetAssetBundleDownloadPath() + "a"));
}

TEST_F(Bundles, DependenciesOpenOnceEvenInACycleAndAPendingOpenCanBeFinished) {
    // The dependencies form a ring: a needs b and c, b needs c, and c needs a again.
    Ship({{"a", "A", {"b", "c"}}, {"b", "B", {"c"}}, {"c", "C", {"a"}}, {"d", "D"}});
    OpenCounter files(TempFolder() / "assets/AssetBundles");
    std::string later;
    // This load is still pending when the next line asks for the same asset directly, which has to
    // finish the opening instead of starting a second one.
    System().StartRoutine(System().LoadAssetAsync<TextAsset>(
        "a", "note", [&](std::shared_ptr<TextAsset> note) { later = note->Text(); }));
    const auto note = System().Load<TextAsset>("a", "texts/note");
    std::filesystem::remove_all(TempFolder() / "assets/AssetBundles");  // Open bundles need their files no more.
    EXPECT_EQ(NoteIn("b") + NoteIn("c"), "BC");
    // The short name and the path "texts/note" lead to the same object, not to two equal ones.
    EXPECT_EQ(System().Load<TextAsset>("a", "note"), note);
    EXPECT_EQ(OpenBundles(), "a b c ");
    for (const char* bundle : {"a", "b", "c"}) {
        EXPECT_EQ(files.Opens(bundle), 1) << bundle;
    }
    EXPECT_EQ(files.Opens("d"), 0);

    System().UnloadAll();
    Step(3);
    // Both notes outlive their bundles because the test shares ownership of them. The result is
    // "A" twice followed by an empty list of open bundles.
    EXPECT_EQ(note->Text() + later + OpenBundles(), "AA");
}

TEST_F(Bundles, AllAssetsOfANameAreTheSameAtOnceAndLater) {
    Ship({{"a", "A"}});
    using Texts = std::vector<std::shared_ptr<TextAsset>>;
    Texts later;
    System().StartRoutine(System().LoadAllAssetAsync<TextAsset>("a", "note", [&](Texts texts) { later = texts; }));
    ASSERT_TRUE(RunUntil([&] { return !later.empty(); }));
    EXPECT_EQ(later.front()->Text(), "A");
    // Shared pointers compare by address, so this demands the very same objects from both ways of
    // loading.
    EXPECT_EQ(System().LoadAll<TextAsset>("a", "note"), later);
}

TEST_F(Bundles, AVariantSwitchClosesOnlyWhatChanged) {
    Ship({{"menu.en", "Start"}, {"menu.zh", "开始"}, {"logo.en", "logo"}});
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(NoteIn("menu") + NoteIn("logo"), "Startlogo");
    System().SetLocaleVariant("zh");
    // The logo exists only as logo.en, so it stays open, while menu.en is closed. The Chinese menu
    // opens when it is next asked for, not during the switch.
    EXPECT_EQ(OpenBundles(), "logo.en ");
    EXPECT_EQ(NoteIn("menu"), "开始");
}

TEST_F(Bundles, TheCachesSweepFreesWhatIsNotMarked) {
    Ship({{"a", "A", {"b"}}, {"b", "B"}, {"c", "C"}});
    ASSERT_TRUE(Initialize());
    Resource::ResourceSystem& cache = *Resource::ResourceSystem::I();
    // The test keeps no ownership of either asset, just references that can tell when their target
    // is gone. What survives the sweep is therefore up to the cache.
    const Ref<ColorGroup> kept = cache.Load<ColorGroup>("a", "Box").get();
    Ref<TextAsset> dropped;
    cache.LoadAsync<TextAsset>("c", "note", [&](std::shared_ptr<TextAsset> note) { dropped = note.get(); });
    ASSERT_TRUE(RunUntil([&] { return dropped != nullptr; }));
    EXPECT_EQ(cache.Load<SceneObject>("a", "Box").get(), &kept->Owner());
    EXPECT_THAT(cache.LoadedAssetBundles(), ElementsAre("a", "b", "c"));

    // The order matters: old marks are cleared, a is marked, and then the rest is freed. Bundle b
    // stays open as a dependency of a, though it is not marked itself.
    cache.ResetAssetCacheReferences();
    cache.MarkAssetBundle("a");
    cache.Clear(false);
    EXPECT_TRUE(kept && dropped.IsDestroyed());
    EXPECT_EQ(OpenBundles(), "a b ");
}

TEST_F(Bundles, TheCacheGivesATemplatesPartsButAnAsynchronousLoadOfAllOnlyWhatAnotherLoadCached) {
    Ship({{"a", "A"}});
    ASSERT_TRUE(Initialize());
    Resource::ResourceSystem& cache = *Resource::ResourceSystem::I();
    EXPECT_FALSE(cache.Load<Component>("a", "Box")) << "the base of all components is no part of a template";
    const auto loadAllLater = [&] {
        // An empty list is a valid answer here, so the optional tells it apart from a callback
        // that has not come yet.
        std::optional<Resource::ResourceSystem::List<ColorGroup>> later;
        cache.LoadAllAsync<ColorGroup>(
            "a", "Box", [&](Resource::ResourceSystem::List<ColorGroup> parts) { later = std::move(parts); });
        EXPECT_TRUE(RunUntil([&] { return later.has_value(); }));
        return later.value_or(Resource::ResourceSystem::List<ColorGroup>());
    };
    EXPECT_THAT(loadAllLater(), IsEmpty()) << "no bundle holds a component as an asset";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Load asset 'Box'"), HasSubstr("Load assets 'Box'"),
                                          HasSubstr("'Box' from bundle 'a' async, the asset didn't exist")));
    // The direct load finds the parts inside the template and leaves them in the cache, where the
    // later asynchronous load picks up the same ones.
    const auto parts = cache.LoadAll<ColorGroup>("a", "Box");
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(loadAllLater(), parts);
}

TEST_F(Bundles, ADamagedFileNeverOpens) {
    const std::string good = BundleFile{"a", {{"note.txt", "text"}}}.Encode();
    ASSERT_TRUE(BundleFile::Decode(good));
    // Flips the lowest bit of one byte at a time and also tries every shorter length, starting
    // with no bytes at all. Neither form may decode.
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string changed = good;
        changed[at] ^= 1;
        EXPECT_FALSE(BundleFile::Decode(changed) || BundleFile::Decode(good.substr(0, at))) << at;
    }
    // Correctly encoded, but refused because the asset's name leads out of its folder.
    EXPECT_FALSE(BundleFile::Decode(BundleFile{"a", {{"../note.txt", "text"}}}.Encode()));

    Ship({{"a", "A", {"b"}}, {"b", "B"}});
    // Without its first byte b cannot be decoded. As a depends on it, a fails too and must not be
    // left open.
    WriteAsset("AssetBundles/b", good.substr(1));
    EXPECT_EQ(NoteIn("a"), "none");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Load AssetBundle 'a' failed.")));
    EXPECT_THAT(OpenBundles(), IsEmpty());
}

TEST_F(Bundles, ThePackagingSettingsAnswerStagesAndAllowedDependencies) {
    // The name is added twice to the first stage, yet the list up to the later stage has it once.
    // A bundle in no package counts as Remain.
    AssetBundleSettings::I().GetPackage(AssetBundlePackageType::FirstDownload).AddAssetBundleNames({"ui", "ui"});
    EXPECT_THAT(AssetBundleSettings::I().GetAllAssetBundleNames(AssetBundlePackageType::Remain), ElementsAre("ui"));
    EXPECT_EQ(AssetBundleSettings::I().GetPackageType("other"), AssetBundlePackageType::Remain);
    EXPECT_EQ(AssetBundleHelper::GetGroupName("a/b/c"), "a/b");

    AssetBundleDependencySettings& rules = AssetBundleDependencySettings::I();
    rules.CommonDependencies = {"shared"};
    rules.BundleDependencies = {{"rooms/hall", {"props"}}};
    // "shared" is open to every bundle and also matches as the last part of "art/shared". The rule
    // for "rooms/hall" covers "rooms/hall/day" below it, and "props" covers "props/cup";
    // "rooms/attic" has no rule and is refused.
    EXPECT_TRUE(rules.CheckDependency("x", "art/shared") && rules.CheckDependency("rooms/hall/day", "props/cup"));
    EXPECT_FALSE(rules.CheckDependency("rooms/attic", "props/cup"));
}

}  // namespace
}  // namespace Orvin::AssetBundle
