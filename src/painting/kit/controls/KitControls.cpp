/*
 * Small components that pass a click, a slider value or a state polled on each update to the
 * canvas, the line configuration, the screen or the scene loader. They hold links and settings but
 * no painting state, so a changed line setting lives in LineConfig, and the history in the
 * canvas's UndoManager. Controls that load a scene pass the page on through AppData, which they
 * set before the load. The registrations at the end make the types and their fields known by name.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/system/Screen.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/PageConfig.h"
#include "painting/kit/PointColor.h"
#include "painting/kit/TuschWerk.h"
#include "painting/kit/UndoManager.h"

namespace TuschWerk {

// Buttons and sliders for a free painting screen. Only content names them.
namespace {

class ClickControl : public Component, public IPointerClickHandler {};

// The line's whole colour is replaced, so a hue or alpha set earlier by a LineSliderController
// does not survive the click.
class ChangeColorOnClickController : public ClickControl {
public:
    Ref<TuschWerk::LineConfig> LineConfig;
    Engine::Color Color;

    void OnPointerClick(const PointerEventData&) override { LineConfig->Color = Color; }
    static void Reflect(TypeBuilder<ChangeColorOnClickController>& type);
};

class ChangeLineTextureOnClickController : public ClickControl {
public:
    Ref<TuschWerk::LineConfig> LineConfig;
    std::shared_ptr<Engine::Texture> Texture;

    void OnPointerClick(const PointerEventData&) override { LineConfig->Texture = Texture; }
    static void Reflect(TypeBuilder<ChangeLineTextureOnClickController>& type);
};

/// Its button can be pressed only while there is something to undo.
class UndoActiveButtonController : public ClickControl {
public:
    // Redo uses this link too. If it is missing, the start logs an error and the button stays
    // disabled.
    Ref<CanvasController> Canvas;

    void OnPointerClick(const PointerEventData&) override { Canvas->Undo(); }
    static void Reflect(TypeBuilder<UndoActiveButtonController>& type);

private:
    // The subclass for redo overrides this test and the click, while the start check and the
    // update stay shared.
    virtual bool IsPossible(const UndoManager& history) const { return history.HasUndo(); }
    void OnStart() override {
        if (!Canvas) {
            Log::Error("you have to provide link to the Canvas for this component");
        }
    }
    void OnUpdate() override {
        // Polling keeps the button right after a stroke, an undo or a new page without any event.
        // The links are tested in this order because IsPossible needs an existing history. The
        // object must also carry a Selectable.
        GetComponent<Selectable>()->SetInteractable(Canvas && Canvas->UndoManager && IsPossible(*Canvas->UndoManager));
    }
};

class RedoActiveButtonController : public UndoActiveButtonController {
    void OnPointerClick(const PointerEventData&) override { Canvas->Redo(); }
    bool IsPossible(const UndoManager& history) const override { return history.HasRedo(); }
};

// The graphic gets alpha 0 while the toggle on the same object is on, and 1 while it is off. As
// this is written on each update, an alpha set elsewhere does not last.
class DisableToggleGraphicThenOn : public Component {
    void OnUpdate() override { GetComponent<Graphic>()->SetAlpha(GetComponent<Toggle>()->IsOn() ? 0 : 1); }
};

// The current state is read from the screen at each click, so the button stays right when full
// screen was left some other way.
class FullScreenButtonController : public ClickControl {
    void OnPointerClick(const PointerEventData&) override { Screen::SetFullScreen(!Screen::IsFullScreen()); }
};

class OpenSceneOnClickController : public ClickControl {
public:
    std::string SceneName;

    void OnPointerClick(const PointerEventData&) override {
        // The choice is kept in AppData and not in the scene, so it is cleared before loading;
        // otherwise the next scene would still find the old page selected.
        AppData::SelectedPageConfig() = nullptr;
        Scenes::Load(SceneName, SceneMode::Single);
    }
    static void Reflect(TypeBuilder<OpenSceneOnClickController>& type);
};

// Changes the page on the canvas that is already there. No scene is loaded, and the selection in
// AppData stays as it was.
class SetActivePageconfig : public ClickControl {
public:
    Ref<CanvasController> TuschwerkCanvas;
    std::shared_ptr<PageConfig> Page;

    void OnPointerClick(const PointerEventData&) override { TuschwerkCanvas->SetActivePageConfig(Page); }
    static void Reflect(TypeBuilder<SetActivePageconfig>& type);
};

/// Loads its scene again with the other of two pages.
class SwitchRegionsToggleController : public ClickControl {
public:
    std::shared_ptr<PageConfig> NormalPage;
    std::shared_ptr<PageConfig> RegionPage;

    void OnPointerClick(const PointerEventData&) override {
        // Anything but RegionPage, including no selection at all, leads to RegionPage. From an
        // empty selection the first click gives RegionPage, the second NormalPage, the third
        // RegionPage again.
        AppData::SelectedPageConfig() = AppData::SelectedPageConfig() == RegionPage ? NormalPage : RegionPage;
        Scenes::Load(Owner().SceneName(), SceneMode::Single);
    }
    static void Reflect(TypeBuilder<SwitchRegionsToggleController>& type);
};

/// Hands the value of the slider on its object to a line configuration.
class LineSliderController : public Component {
public:
    // Size and Spacing are plain numbers of the line, while Hue and Alpha are channels within its
    // colour.
    enum class Setting { Size, Hue, Alpha, Spacing };

    Ref<TuschWerk::LineConfig> LineConfig;
    Setting Changes = Setting::Size;
    static void Reflect(TypeBuilder<LineSliderController>& type);

private:
    void OnStart() override {
        // This only subscribes. Nothing here copies the slider's starting value, so the line keeps
        // its own setting until a change is reported.
        GetComponent<Slider>()->OnValueChanged.Add({this, &LineSliderController::OnValueChanged});
    }
    void OnValueChanged(float value) {
        if (Changes == Setting::Size) {
            LineConfig->Scale = value;
        } else if (Changes == Setting::Spacing) {
            // Brushes whose SpacingProperty is Fixed ignore this value; only Adjustable ones read
            // it.
            LineConfig->Spacing = value;
        } else {
            LineConfig->Color.Set(Changes == Setting::Hue ? PointColor::Channel::Hue : PointColor::Channel::Alpha,
                                  value);
        }
    }
};

// Gives the camera the shape of half the screen's width at full height: 1920x1080 gives 960 /
// 1080, about 0.89. Working it out on each update follows a resized window.
class SplitScreenCameraAspectController : public Component {
    void OnUpdate() override { GetComponent<Camera>()->SetAspect(Screen::Size().x / 2 / Screen::Size().y); }
};

/// Where a free painting screen could report its own events. This game reports none from there.
class AnalyticsWrapper : public Component {
public:
    void CustomEvent() {}
    static void Reflect(TypeBuilder<AnalyticsWrapper>& type);
};

}  // namespace

// Canvas is described only in the Reflect of UndoActiveButtonController, which is why that type is
// named as the base here instead of Component.
REGISTER_TYPE(RedoActiveButtonController, UndoActiveButtonController);
REGISTER_TYPE(DisableToggleGraphicThenOn, Component);
REGISTER_TYPE(FullScreenButtonController, Component);
REGISTER_TYPE(SplitScreenCameraAspectController, Component);
REGISTER_TYPE(ChangeColorOnClickController, Component);

void ChangeColorOnClickController::Reflect(TypeBuilder<ChangeColorOnClickController>& type) {
    type.Field("LineConfig", &ChangeColorOnClickController::LineConfig)
        .Field("Color", &ChangeColorOnClickController::Color);
}

REGISTER_TYPE(ChangeLineTextureOnClickController, Component);

void ChangeLineTextureOnClickController::Reflect(TypeBuilder<ChangeLineTextureOnClickController>& type) {
    type.Field("LineConfig", &ChangeLineTextureOnClickController::LineConfig)
        .Field("Texture", &ChangeLineTextureOnClickController::Texture);
}

REGISTER_TYPE(UndoActiveButtonController, Component);

void UndoActiveButtonController::Reflect(TypeBuilder<UndoActiveButtonController>& type) {
    type.Field("Canvas", &UndoActiveButtonController::Canvas);
}

REGISTER_TYPE(OpenSceneOnClickController, Component);

void OpenSceneOnClickController::Reflect(TypeBuilder<OpenSceneOnClickController>& type) {
    type.Field("SceneName", &OpenSceneOnClickController::SceneName);
}

REGISTER_TYPE(SetActivePageconfig, Component);

void SetActivePageconfig::Reflect(TypeBuilder<SetActivePageconfig>& type) {
    type.Field("TuschwerkCanvas", &SetActivePageconfig::TuschwerkCanvas).Field("Page", &SetActivePageconfig::Page);
}

REGISTER_TYPE(SwitchRegionsToggleController, Component);

void SwitchRegionsToggleController::Reflect(TypeBuilder<SwitchRegionsToggleController>& type) {
    type.Field("NormalPage", &SwitchRegionsToggleController::NormalPage)
        .Field("RegionPage", &SwitchRegionsToggleController::RegionPage);
}

REGISTER_TYPE(AnalyticsWrapper, Component);

void AnalyticsWrapper::Reflect(TypeBuilder<AnalyticsWrapper>& type) {
    // The operation does nothing when called, but content can still refer to it by name.
    type.Operation("CustomEvent", &AnalyticsWrapper::CustomEvent);
}

REGISTER_TYPE(LineSliderController, Component);

void LineSliderController::Reflect(TypeBuilder<LineSliderController>& type) {
    type.Field("LineConfig", &LineSliderController::LineConfig).Field("Changes", &LineSliderController::Changes);
}

}  // namespace TuschWerk
