#pragma once

#include "engine/core/Enum.h"
#include "framework/ui/UI_EventHandler.h"

class Button;
class Image;
class Label;
class Toggle;

// The base of every screen and widget. A screen names the children it uses in nested enumerations, binds them in
// Init, and then reaches them by member:
//     NESTED_ENUM(Texts, TitleText);   BindText<Texts>();   GetText(Texts::TitleText).SetText(...);
// Binding looks only at shown children, so a template leaves them shown and the screen hides them after binding.
// A child that is not found is logged as "Failed to bind(name)" and its slot stays empty; the rest of the screen works.
// Bound children last as long as the screen's memory does, so a task may go on using them after the screen has gone.
// For that reason a bound child is never destroyed on its own; hide it instead.
class UI_Base : public Widget {
public:
    // True only on the first call. An override calls its base first and stops if that gives false.
    virtual bool Init();
    // Gives the bound texts the current language's font.
    virtual void RefreshTextFonts() { ApplyFontToBoundTexts(); }

    void OnCreate() override { Init(); }

protected:
    enum class Press { Shrinks, Still };

    // Each finds, for every member, the first shown node of that name, depth first from this one, that has the kind
    // of component. Each enumeration binds once.
    template <NamedEnum E>
    void BindObject() {
        Bind(EnumTableOf<E>(), Kind::Object);
    }
    template <NamedEnum E>
    void BindButton() {
        Bind(EnumTableOf<E>(), Kind::Button);
    }
    // Also gives the texts the language's font.
    template <NamedEnum E>
    void BindText() {
        Bind(EnumTableOf<E>(), Kind::Text);
        ApplyFontToBoundTexts();
    }
    template <NamedEnum E>
    void BindImage() {
        Bind(EnumTableOf<E>(), Kind::Image);
    }
    template <NamedEnum E>
    void BindToggle() {
        Bind(EnumTableOf<E>(), Kind::Toggle);
    }

    // A bound child, or null for one that failed to bind or was never bound. GetObject also gives the node of a
    // button, label, image or toggle.
    template <NamedEnum E>
    Node* TryGetObject(E member) {
        return Bound(EnumTableOf<E>(), static_cast<int>(member));
    }
    template <class T, NamedEnum E>
    T* TryGet(E member) {
        Node* node = TryGetObject(member);
        return node ? Find<T>(*node, EnumName(member)) : nullptr;
    }

    // The same for code that need not know. A child that is missing gives a stand-in instead, hidden and out of the
    // screen's sight, so that writing to it does nothing. That keeps the many screens that simply fill their children
    // working, and unchanged, when a template lacks one of them.
    template <NamedEnum E>
    Node& GetObject(E member) {
        Node* node = TryGetObject(member);
        return node ? *node : StandIn(EnumTableOf<E>(), static_cast<int>(member));
    }
    template <class T, NamedEnum E>
    T& Get(E member) {
        if (T* found = TryGet<T>(member))
            return *found;
        Node& standIn = StandIn(EnumTableOf<E>(), static_cast<int>(member));
        return standIn.template GetOrAdd<T>();
    }
    template <NamedEnum E>
    Button& GetButton(E member) {
        return Get<Button>(member);
    }
    template <NamedEnum E>
    Label& GetText(E member) {
        return Get<Label>(member);
    }
    template <NamedEnum E>
    Image& GetImage(E member) {
        return Get<Image>(member);
    }
    template <NamedEnum E>
    Toggle& GetToggle(E member) {
        return Get<Toggle>(member);
    }

    // Calls a method of this screen, which may be a task, when the child is clicked. A method is held only once.
    template <NamedEnum E, class Screen, class Result>
    void BindEvent(E member, Result (Screen::*method)(), Press press = Press::Shrinks) {
        ClickEvent(GetObject(member), press).Subscribe(static_cast<Screen*>(this), method);
    }
    template <NamedEnum E>
    void BindEvent(E member, std::function<void()> action, Press press = Press::Shrinks) {
        ClickEvent(GetObject(member), press).Subscribe(this, std::move(action));
    }
    static Event<>& ClickEvent(Node& node, Press press);

    // Screens play this on their content each time they are shown.
    static void PopupOpenAnimation(Node& content);
    // The font of the current language on every bound text, unless that font is not loaded yet.
    void ApplyFontToBoundTexts();

private:
    enum class Kind { Object, Button, Text, Image, Toggle };

    struct Binding {
        const EnumTable* Members;
        Kind Of;
        std::vector<Node*> Nodes;
    };

    // The node of that name with a T, from `node` down: a child of an object binding may carry the component.
    template <class T>
    static T* Find(Node& node, std::string_view name) {
        if (T* own = node.Get<T>())
            return own;
        Node* found = node.FindIf([name](const Node& each) { return each.Name() == name && each.Get<T>(); });
        return found ? found->Get<T>() : nullptr;
    }

    // Hides the children that the template marked to start hidden.
    void HideMarkedChildren();
    static bool IsOfKind(const Node& node, Kind kind);
    void Bind(const EnumTable& members, Kind kind);
    Node* Bound(const EnumTable& members, int index);
    Node& StandIn(const EnumTable& members, int index);

    std::vector<Binding> _objects;
    Handle<Node> _standIns;
    bool _init = false;
};
