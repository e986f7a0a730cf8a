/*
 * Shows one page at a time and moves between pages. A navigation record shared by all pages holds
 * the stack of types that were left and the pages that have started, keyed by type. Goto pushes
 * the current type and raises the target's show flag, creating the page if it has not started;
 * Back raises the flag of the type on top and pops it. OnGUI draws the rows on the left and the
 * trace on the right, and only for a page whose flag is up.
 */
#include "sdkdemo/kit/TestPage.h"

#include <map>

#include "engine/input/Input.h"
#include "platform/sdk/trace/DemoUtil.h"
#include "sdkdemo/kit/TraceView.h"

namespace Marlo::Hesk::Demo {

namespace {

struct Navigation {
    std::vector<const TypeInfo*> _pageStack;  ///< The pages that were left by going forward.
    std::map<const TypeInfo*, Ref<TestPage>> _pageCache;
};

Navigation& TheNavigation() { return Runtime::Service<Navigation>(); }

}  // namespace

REGISTER_TYPE(TestPage, Component);
REGISTER_TYPE(LoginSenceControl, Component);
REGISTER_TYPE(InitSenceScript, Component);

void TestPage::OnStart() {
    _isShow = true;
    // The key is the address of the page's own type, which Goto and Back compare. FindPage returns
    // null until this has run.
    TheNavigation()._pageCache[&GetTypeInfo()] = this;
    // The title label goes in before OnInitPage, so it is the top row and SetTitle has a label to
    // write to. Left without a text, it draws nothing.
    _title = Add<TestLabel>();
    OnInitPage();
}

void TestPage::OnUpdate() {
    if (_isShow && (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Home))) {
        Back();
    }
}

void TestPage::Goto(const TypeInfo& pageType) {
    if (!pageType.IsA(TypeOf<Component>())) {
        DemoUtil::Log(fmt::format("Goto({0}) cancel: {0} Is Not Sub Class Of Component", pageType.Name()));
        return;
    }
    // On a first visit from TestMain to TestInvoke, the stack becomes [TestMain], the loop hides
    // TestMain, and FindPage gives null, so the new page is added and starts with its flag up.
    // Back then shows TestMain again and leaves the stack empty.
    TheNavigation()._pageStack.push_back(&GetTypeInfo());
    for (const auto& [type, page] : TheNavigation()._pageCache) {
        page->_isShow = type == &pageType;
    }
    if (!FindPage(pageType)) {
        // The cast relies on the IsA check above; release() hands the sole ownership to the new
        // pointer.
        Owner().AddComponent(std::unique_ptr<Component>(static_cast<Component*>(pageType.Create().release())));
    }
}

void TestPage::Back() {
    auto& [stack, pages] = TheNavigation();
    if (stack.empty()) {
        OnExitApp();
        return;
    }
    for (const auto& [type, page] : pages) {
        page->_isShow = type == stack.back();
    }
    // The pop comes after the loop, which still compares each type with the top of the stack.
    stack.pop_back();
}

TestPage* TestPage::FindPage(const TypeInfo& pageType) {
    const auto& pages = TheNavigation()._pageCache;
    return pages.contains(&pageType) ? pages.at(&pageType).Get() : nullptr;
}

TestLine* TestPage::AddLine(std::string label, const std::string& defaultText, std::string button,
                            TestLine::TextCallback onClick) {
    // The constructor loads the stored text before a caller can attach OnTextChange, so that first
    // fill reaches no listener.
    TestLine* line = Add<TestLine>(std::move(label), defaultText, std::move(button));
    line->OnClick = std::move(onClick);
    return line;
}

void TestPage::AddButton(std::string caption, Action onClick) {
    Add<TestLine>(std::move(caption))->OnClick = [onClick](const std::string&) { onClick(); };
}

void TestPage::AddButtons(std::vector<std::string> captions, Callback<void(int index)> onClick) {
    Add<TestButtons>(std::move(captions))->OnClick = std::move(onClick);
}

void TestPage::OnGUI() {
    if (!_isShow) {
        return;
    }
    Gui::Skin& skin = Gui::GetSkin();
    for (Gui::Style* style : {&skin.Button, &skin.Label, &skin.TextField, &skin.Toggle}) {
        style->FontSize = TEXT_SIZE;
    }
    if (OnCustomGUI()) {
        return;
    }
    Gui::BeginHorizontal();
    _rowListPosition = Gui::BeginScrollView(_rowListPosition, {.Width = LINE_W(), .Height = Screen::Height()});
    for (const auto& row : _rowList) {
        row->OnGUI();
    }
    Gui::EndScrollView();

    // The trace takes what the rows leave instead of a second half, so an odd width loses no
    // pixel: 1081 gives 540 and 541.
    const auto traceWidth = static_cast<float>(Screen::Width() - LINE_W());
    Gui::BeginVertical({.Width = traceWidth});
    DrawTopBar();
    TraceView::Get().OnGUI(traceWidth);
    Gui::EndVertical();
    Gui::EndHorizontal();
}

void TestPage::DrawTopBar() {
    const Gui::Options button{.Height = BAR_H, .ExpandWidth = false};
    Gui::BeginHorizontal();
    // The empty label stretches and pushes the buttons to the right edge.
    Gui::Label("", {.Height = BAR_H, .ExpandWidth = true});
    if (Gui::Button("清屏", button)) {
        TraceView::Get().Clear();
    }
    Gui::Label("", {.Width = GAP_W, .Height = BAR_H});
    // The caption follows the same test as Back(), which asks to exit when the stack is empty.
    if (Gui::Button(TheNavigation()._pageStack.empty() ? "退出" : "返回", button)) {
        Back();
    }
    Gui::EndHorizontal();
}

}  // namespace Marlo::Hesk::Demo
