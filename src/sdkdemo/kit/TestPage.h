#pragma once

#include "engine/gui/GuiComponent.h"
#include "platform/sdk/trace/TraceList.h"
#include "sdkdemo/kit/TestRows.h"

namespace Marlo::Hesk::Demo {

/// A page of the SDK's demo: a column of rows beside the trace list. All pages sit on one scene object, each from its
/// first visit on, and one of them is shown.
class TestPage : public GuiComponent, public TestMetrics {
public:
    void Goto(const TypeInfo& pageType);
    template <class Page>
    void Goto() {
        Goto(TypeOf<Page>());
    }
    /// Shows the page before this one; on the first page it asks to exit.
    void Back();

    /// Null before its first visit.
    static TestPage* FindPage(const TypeInfo& pageType);

    void OnGUI() override;

protected:
    /// Adds the page's rows.
    virtual void OnInitPage() {}
    /// True when the page has drawn itself, in place of the usual layout.
    virtual bool OnCustomGUI() { return false; }
    virtual void OnExitApp() {}

    void SetTitle(std::string text) { _title->SetText(std::move(text)); }

    /// The row lives as long as the page.
    template <class Row, class... Args>
    Row* Add(Args&&... arguments) {
        _rowList.push_back(std::make_unique<Row>(std::forward<Args>(arguments)...));
        return static_cast<Row*>(_rowList.back().get());
    }
    TestLine* AddLine(std::string label, const std::string& defaultText, std::string button = {},
                      TestLine::TextCallback onClick = {});
    void AddButton(std::string caption, Action onClick = {});
    void AddButtons(std::vector<std::string> captions, Callback<void(int index)> onClick);
    /// A button that leads to another page.
    template <class Page>
    void AddLink(std::string caption) {
        AddButton(std::move(caption), {this, [this] { Goto<Page>(); }});
    }

    void OnStart() override;
    void OnUpdate() override;

private:
    void DrawTopBar();

    std::vector<std::unique_ptr<ITestRow>> _rowList;
    Vec2 _rowListPosition{};
    bool _isShow = true;
    TestLabel* _title = nullptr;
};

// The publisher's own demo scenes carry these, and they do nothing.
class LoginSenceControl : public Component {};
class InitSenceScript : public Component {};

}  // namespace Marlo::Hesk::Demo
