/*
 * Checks how callbacks are registered, removed and called by the event, update and load services.
 * The callbacks mostly append to one string in the fixture, whose final content shows who ran, how
 * often and in which order. The load tests also read the logged errors and the state of the run,
 * since a failed load asks the game to quit.
 */
#include "services/events/ActionEvent.h"
#include "services/events/UpdateManager.h"
#include "services/loading/LoadManager.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Events : public EngineTest {
public:
    void Hear(const ActionEvent& event) { m_heard += event.Value; }
    void Tick() { m_heard += "tick "; }

protected:
    std::string m_heard;
};

TEST_F(Events, AHandlerRunsOncePerRegistrationWhileItsTargetLives) {
    auto passing = std::make_unique<Object>();
    DomainEvents::Register<ActionEvent>({passing.get(), [this](const ActionEvent&) { m_heard += "p"; }});
    DomainEvents::Register<ActionEvent>([this](const ActionEvent&) { m_heard += "no target"; });
    DomainEvents::Register<ActionEvent>({this, &Events::Hear});
    DomainEvents::Register<ActionEvent>({this, &Events::Hear});
    RaiseAction(ActionType::OS_Lower, "a");

    passing.reset();
    // Removes one of the two equal registrations. The first event gave p and two a's; now, with
    // the target of the first handler gone, b is heard a single time: paab.
    DomainEvents::Unregister<ActionEvent>({this, &Events::Hear});
    RaiseAction(ActionType::OS_Lower, "b");
    EXPECT_EQ(m_heard, "paab");
}

TEST_F(Events, ChangesDuringAChapterChangeWaitForItsEndEvenIfAHandlerThrows) {
    DomainEvents::Handler<ChapterChangeEvent> once = [&](const ChapterChangeEvent&) {
        // Both changes are made before the throw, so they must be kept while the exception leaves
        // the pass. The second raise then meets the late handler alone; had the first stayed, it
        // would throw again.
        DomainEvents::Unregister(once);
        DomainEvents::Register<ChapterChangeEvent>([this](const ChapterChangeEvent&) { m_heard += "late"; });
        throw std::runtime_error("broken");
    };
    DomainEvents::Register(once);
    EXPECT_THROW(DomainEvents::Raise(ChapterChangeEvent()), std::runtime_error);
    DomainEvents::Raise(ChapterChangeEvent());
    EXPECT_EQ(m_heard, "late");
}

TEST_F(Events, ACallbackRemovedDuringThePassStillRunsInIt) {
    // Tick is registered after its remover, so it is already removed when its turn comes in the
    // first pass, yet it runs that once.
    UpdateManager::RegisterUpdate([this] { UpdateManager::UnregisterUpdate({this, &Events::Tick}); });
    UpdateManager::RegisterUpdate({this, &Events::Tick});
    Step(3);
    EXPECT_EQ(m_heard, "tick ");
    EXPECT_EQ(UpdateManager::CurrentTick(), 3u);
}

TEST_F(Events, TheLoadQueueKeepsItsOrderAndOutlivesFailures) {
    WriteAsset("A.txt", "a");
    WriteAsset("B.txt", "b");
    const auto hear = [this](const std::shared_ptr<TextAsset>& text) { m_heard += text->Text(); };
    LoadManager& loads = *LoadManager::I();
    loads.Load<TextAsset>("A", [&](const std::shared_ptr<TextAsset>&) {
        // A load asked for inside a callback goes to the end of the queue, behind B, hence ba and
        // not ab.
        loads.Load<TextAsset>("A", hear);
        throw std::runtime_error("broken");
    });
    loads.Load<TextAsset>("", hear);
    loads.Load<TextAsset>("Missing", hear);
    loads.Load<TextAsset>("B", hear);
    RunFor(0.2f);
    EXPECT_EQ(m_heard, "ba");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("下載路徑錯誤: "),
                                          HasSubstr("下載失敗: Missing: the file is missing")));
    // The story cannot go on without what it loads here.
    EXPECT_TRUE(Runtime::IsQuitRequested());
    EXPECT_EQ(Runtime::ExitCode(), EXIT_FAILURE);
}

TEST_F(Events, ALoadOfNoPathEndsTheRunAsABrokenFileDoes) {
    bool isLoaded = false;
    LoadManager::I()->Load<TextAsset>("", [&](const std::shared_ptr<TextAsset>&) { isLoaded = true; });
    RunFor(0.2f);
    EXPECT_FALSE(isLoaded);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("下載路徑錯誤: ")));
    EXPECT_TRUE(Runtime::IsQuitRequested());
    EXPECT_EQ(Runtime::ExitCode(), EXIT_FAILURE);
}

}  // namespace
}  // namespace Marlo
