/*
 * Holds the parameter values and layers that play a controller, and steps the layers once in each
 * animator phase. Both are made lazily from the controller: parameters on the first write, layers
 * on the first call that needs them. Replacing the controller drops both, because they are lists
 * in its order. Play and CrossFade meet in TryEnter, which finds a state by its hash, and the
 * layers do the actual playing.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

Animator::Animator() = default;
Animator::~Animator() = default;

// The standard promises equal results of std::hash only within one run of a program, so these
// numbers must not be saved or written into content. Cutting them to an int also means that two
// names could share one.
int Animator::StringToHash(std::string_view name) { return static_cast<int>(std::hash<std::string_view>()(name)); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_controller.asset = std::move(controller);
    m_parameters.clear();
    m_layers.clear();
    // Lets the next call of Layers build them for the new controller.
    m_isBound = false;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const std::optional<std::size_t> index = FindParameter(name)) {
        Parameters()[*index] = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<std::size_t> index = FindParameter(name);
    if (!index) {
        return 0;
    }
    // Reading does not fill the list; while it is empty, the default comes straight from the
    // controller.
    return m_parameters.empty() ? Controller()->Parameters().items[*index].second.defaultValue : m_parameters[*index];
}

bool Animator::HasParameter(std::string_view name) const {
    // Asks whether an index was found, not what it is, so the parameter at index 0 counts as well.
    return Controller() && Controller()->Parameters().IndexOf(name);
}

std::optional<std::size_t> Animator::FindParameter(std::string_view name) const {
    if (!HasParameter(name)) {
        Log::Warning("{} has no parameter \"{}\"", Describe(), name);
        return std::nullopt;
    }
    return Controller()->Parameters().IndexOf(name);
}

std::vector<float>& Animator::Parameters() {
    // The first write needs a slot for every parameter, so all defaults are copied at once.
    // Without a controller the list stays empty, and SetFloat indexes it only after FindParameter
    // has found the name.
    if (m_parameters.empty() && Controller()) {
        for (const auto& [name, parameter] : Controller()->Parameters().items) {
            m_parameters.push_back(parameter.defaultValue);
        }
    }
    return m_parameters;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0, layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) { CrossFade(stateHash, 0, layer, normalizedTime); }

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (!TryEnter(StringToHash(state), seconds, layer, normalizedTime)) {
        Log::Warning("{} has no state \"{}\"", Describe(), state);
    }
}

void Animator::CrossFade(int stateHash, float seconds, int layer, float normalizedTime) {
    if (!TryEnter(stateHash, seconds, layer, normalizedTime)) {
        Log::Warning("{} has no state with the hash {}", Describe(), stateHash);
    }
}

bool Animator::TryEnter(int stateHash, float fadeSeconds, int layer, float normalizedTime) {
    for (int index = 0; index < LayerCount(); ++index) {
        const std::optional<std::size_t> state = Layers()[index]->FindState(stateHash);
        // Layers are tried from the base up. If layers 0 and 1 both have the state, ANY_LAYER
        // enters it in 0 only, while asking for 1 passes over 0. A layer number that does not
        // exist matches nothing, so the caller logs its warning.
        if (state && (layer == ANY_LAYER || layer == index)) {
            Layers()[index]->Enter(*state, fadeSeconds, normalizedTime);
            return true;
        }
    }
    return false;
}

int Animator::LayerCount() const { return static_cast<int>(Layers().size()); }

bool Animator::HasState(int layer, int stateHash) const {
    return HasLayer(layer) && Layers()[layer]->FindState(stateHash);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    return HasLayer(layer) ? Layers()[layer]->CurrentInfo() : AnimatorStateInfo();
}

std::string Animator::CurrentStateName(int layer) const {
    return HasLayer(layer) ? Layers()[layer]->CurrentName() : "";
}

const std::vector<std::shared_ptr<AnimatorLayer>>& Animator::Layers() const {
    if (Controller() && !m_isBound) {
        // Set before the layers are made, so a failure is not repeated each frame; only
        // SetController clears it. A call that arrives during the making gets the list as far as
        // it has grown.
        m_isBound = true;
        RunLogged(this, [this] {
            for (std::size_t index = 0; index < Controller()->LayerCount(); ++index) {
                m_layers.push_back(std::make_shared<AnimatorLayer>(*Controller(), static_cast<int>(index), Owner()));
            }
        });
    }
    return m_layers;
}

void Animator::Animate() {
    const float seconds = m_speed * (m_isUnscaled ? Time::UnscaledDelta() : Time::Delta());
    // An event may replace the controller, so it and the running layer are held here.
    const std::shared_ptr<AnimatorController> controller = Controller();
    // Calling Layers in the condition builds them when needed, so the body can index m_layers
    // directly. The size is read anew each time because an event may clear the list. Once the
    // controller differs, the loop ends, and the new one takes its first step in the next call.
    for (std::size_t index = 0; index < Layers().size() && controller == Controller(); ++index) {
        const std::shared_ptr<AnimatorLayer> layer = m_layers[index];
        layer->Step(*this, seconds);
    }
}

void Animator::OnDisable() {
    // This hook also runs when just the component is disabled; the object is then still active,
    // and everything is kept, so that it works as a pause. An empty parameter list means defaults,
    // and state 0 is where a layer starts. Using m_layers directly avoids building layers merely
    // to reset them.
    if (!Owner().IsActive() && !m_keepState) {
        m_parameters.clear();
        for (const auto& layer : m_layers) {
            layer->Enter(0);
        }
    }
}

void Animator::Reflect(TypeBuilder<Animator>& type) {
    // PlayState uses a lambda because Play is overloaded and a member pointer would not carry its
    // default arguments.
    type.Field("controller", &Animator::m_controller)
        .Field("speed", &Animator::m_speed)
        .Field("isUnscaled", &Animator::m_isUnscaled)
        .Field("keepState", &Animator::m_keepState)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("SetBool", &Animator::SetBool)
        .Operation("SetInteger", &Animator::SetInteger)
        .Operation("SetFloat", &Animator::SetFloat)
        .Operation("SetSpeed", &Animator::SetSpeed)
        .Operation("PlayState", [](Animator& animator, std::string_view state) { animator.Play(state); });
}

REGISTER_TYPE(Animator, Animated);

}  // namespace Engine
