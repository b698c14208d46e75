/*
 * Turns XML template files into node trees and copies trees that already exist. An instantiation
 * loads the file through a cache, builds nodes and components recursively while the tree is still
 * outside the world, links references and handlers in a second pass, and hangs the finished tree
 * under its parent last. Each file being built gets a scope with its parameters and root, and a
 * text remembers the scope that wrote it, so paths, handler names and error messages follow the
 * file where the text stands. Scopes point at cached files, so the cache must outlive the build.
 * Cloning has the same two passes: nodes and components first, then fields and bindings.
 */
#include "engine/scene/template_library.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace zindora {

/// One template file as read, with what it needs to say where something in it is.
struct TemplateFile {
    // Held without the ".xml", which is added when the file is read and when an error names it.
    std::string path;
    // Kept after parsing because line numbers are found by counting the newlines in it.
    std::string source;
    pugi::xml_document document;

    [[nodiscard]] int LineAt(std::ptrdiff_t offset) const {
        const auto end = source.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source));
        return 1 + static_cast<int>(std::count(source.begin(), end, '\n'));
    }
    [[nodiscard]] int LineOf(const pugi::xml_node& element) const { return LineAt(element.offset_debug()); }
};

namespace {

constexpr std::string_view kTemplateFolder = "Templates/";
/// Deeper than any screen nests templates; beyond it a template must contain itself.
constexpr int kDeepestNesting = 32;

// ApplyNodeAttributes works through these in this order, whatever order the file has. InstanceArgs
// leaves them out of the arguments, so a Param with one of these names can only ever have its
// default.
const std::vector<std::string_view> kNodeAttributes = {"name",     "active",   "layer",
                                                       "position", "rotation", "scale"};

bool IsNodeAttribute(std::string_view name) {
    return std::find(kNodeAttributes.begin(), kNodeAttributes.end(), name) != kNodeAttributes.end();
}

std::string_view LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// An element names a template below the folder, with dots for slashes: `<Play.Cube>`.
std::string TemplatePathOf(std::string_view element) {
    // "Play.Cube" becomes "Templates/Play/Cube", the form that Load and IsTemplate take as their
    // key.
    std::string path(kTemplateFolder);
    path += element;
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(kTemplateFolder.size()), path.end(), '.', '/');
    return path;
}

bool IsIdentifier(std::string_view text) {
    // Emptiness is tested before front() is read. The casts matter because the cctype functions
    // are undefined for negative char values, which bytes beyond ASCII can be. An underscore may
    // follow the first letter but not stand first.
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text.front())) == 0) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; });
}

}  // namespace

/// Builds one instantiation: every node and component first, outside the world, then the links,
/// so that a "#Path" may name what comes later in the file.
class TemplateBuilder {
public:
    explicit TemplateBuilder(TemplateLibrary& library) : _library(library) {}

    std::unique_ptr<Node> Build(const TemplateFile& file) { return Build(file, {}); }
    // Call once, after Build has returned: only then does each scope have its root and each
    // "#Path" its target.
    void Link();

private:
    struct Scope;

    /// A text and the place it was written, whose root its "#Path"s and handler names start from.
    struct Arg {
        std::string text;
        // Points into the builder's _scopes, so an Arg must not outlive the builder.
        const Scope* scope = nullptr;
        int line = 0;
    };

    struct Scope {
        const TemplateFile* file = nullptr;
        // Null until the file's node, or that of its base, has been made; nothing reads it before
        // Link.
        Node* root = nullptr;
        // A missing key is an undeclared parameter and an error to use. A key with an empty
        // optional is declared but has no value, which leaves out an attribute made of that
        // parameter alone.
        std::map<std::string, std::optional<Arg>, std::less<>> params;
    };

    struct PendingLink {
        Ref<Component> component;
        const FieldDeclaration* field = nullptr;
        Arg arg;
    };

    using Args = std::map<std::string, Arg, std::less<>>;

    std::unique_ptr<Node> Build(const TemplateFile& file, Args args);
    std::unique_ptr<Node> BuildBase(const pugi::xml_node& root, Scope& scope, Args passOn);
    void Children(const pugi::xml_node& element, Node& node, const Scope& scope, bool edits);
    void AddInstance(const pugi::xml_node& element, Node& node, const Scope& scope);
    void AddComponent(const pugi::xml_node& element, const ComponentType& type, Node& node,
                      const Scope& scope, bool edits);
    void ApplyNodeAttributes(const pugi::xml_node& element, Node& node, const Scope& scope);
    static void RejectOtherAttributes(const pugi::xml_node& element, const Scope& scope);
    Args InstanceArgs(const pugi::xml_node& element, const Scope& scope);
    std::optional<Arg> Substitute(const pugi::xml_attribute& attribute, int line, const Scope& scope) const;
    void LinkReference(Component& component, const FieldDeclaration& field, const Arg& arg);
    void LinkHandlers(Component& component, const FieldDeclaration& field, const Arg& arg);

    [[noreturn]] static void Fail(const Scope& scope, int line, const std::string& message);
    [[noreturn]] static void Fail(const Arg& arg, const std::string& message) {
        Fail(*arg.scope, arg.line, message);
    }

    TemplateLibrary& _library;
    // A deque because Args keep pointers to scopes while nested builds add more: emplace_back on a
    // deque leaves references to its elements valid, where a vector would move them. Scopes stay
    // after their file is built, since Link still reads them.
    std::deque<Scope> _scopes;
    // The files being built at this moment, outermost first. An error leaves entries behind, so a
    // builder that has thrown is not to be used again.
    std::vector<const TemplateFile*> _building;
    std::vector<PendingLink> _links;
};

void TemplateBuilder::Fail(const Scope& scope, int line, const std::string& message) {
    throw Error("{}.xml:{}: {}", scope.file->path, line, message);
}

std::unique_ptr<Node> TemplateBuilder::Build(const TemplateFile& file, Args args) {
    Scope& scope = _scopes.emplace_back();
    scope.file = &file;
    const pugi::xml_node root = file.document.document_element();
    const int rootLine = file.LineOf(root);
    // Comparing addresses is enough because Load hands out one TemplateFile per path. The depth
    // limit is a second stop: with 32 files on the stack, the 33rd is refused.
    if (std::find(_building.begin(), _building.end(), &file) != _building.end() ||
        std::ssize(_building) >= kDeepestNesting) {
        Fail(scope, rootLine, fmt::format("{} contains itself", file.path));
    }
    _building.push_back(&file);

    for (const pugi::xml_node param : root.children("Param")) {
        const std::string name = param.attribute("name").value();
        if (!IsIdentifier(name))
            Fail(scope, file.LineOf(param), "a Param needs a name made of letters and digits");
        // A default="" is a value, the empty text, while no default at all leaves the optional
        // empty. Default texts are stored as written; a "{name}" inside one is not replaced.
        std::optional<Arg> fallback;
        if (const auto value = param.attribute("default"))
            fallback = Arg{value.value(), &scope, file.LineOf(param)};
        scope.params[name] = std::move(fallback);
    }
    Args passOn;
    for (auto& [name, arg] : args) {
        if (scope.params.contains(name)) {
            // The Arg keeps the scope of the caller that wrote it, so a "#Path" handed in as an
            // argument is still looked up from the caller's root.
            scope.params[name] = std::move(arg);
        } else {
            // Arguments this file does not declare are meant for the template it varies. With a
            // plain Node at the root there is none, so the first leftover is reported where it was
            // written.
            passOn.emplace(name, std::move(arg));
        }
    }

    std::unique_ptr<Node> node;
    const bool plain = std::string_view(root.name()) == "Node";
    if (plain) {
        if (!passOn.empty()) {
            const auto& [name, arg] = *passOn.begin();
            Fail(arg, fmt::format("{} has no parameter {}", file.path, name));
        }
        RejectOtherAttributes(root, scope);
        node = std::make_unique<Node>(std::string(LastSegment(file.path)));
    } else {
        node = BuildBase(root, scope, std::move(passOn));
    }
    // In a variant this is the same node as the root in the base's scope, so paths written in
    // either file start from one place.
    scope.root = node.get();
    // The base has already applied its own attributes to this node, so a variant's attributes
    // replace them. Passing !plain below lets the variant's component elements change the
    // components it inherited instead of adding more.
    ApplyNodeAttributes(root, *node, scope);
    Children(root, *node, scope, !plain);
    _building.pop_back();
    return node;
}

/// A root element that names another template makes this one a variant of it.
std::unique_ptr<Node> TemplateBuilder::BuildBase(const pugi::xml_node& root, Scope& scope, Args passOn) {
    const int line = scope.file->LineOf(root);
    if (ComponentTypes::Find(root.name()) != nullptr) {
        Fail(scope, line,
             fmt::format("the root must be a Node or a template, not the component {}", root.name()));
    }
    const TemplateFile* base = nullptr;
    try {
        // Only the loading is inside the try. An error from building the base already names its
        // own file and line and must pass through unchanged.
        base = &_library.Load(TemplatePathOf(root.name()));
    } catch (const Error& error) {
        Fail(scope, line, error.what());
    }
    Args args = InstanceArgs(root, scope);
    // What the caller passed wins over what the variant writes. If the variant's root has
    // size="2", declares no Param size and is instantiated with size="3", the base gets 3.
    for (auto& [name, arg] : passOn) args.insert_or_assign(name, std::move(arg));
    return Build(*base, std::move(args));
}

TemplateBuilder::Args TemplateBuilder::InstanceArgs(const pugi::xml_node& element, const Scope& scope) {
    Args args;
    const int line = scope.file->LineOf(element);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (IsNodeAttribute(attribute.name())) continue;
        // When the attribute is just "{name}" and that parameter has no value, no argument is
        // passed, so the callee's own default applies.
        if (auto arg = Substitute(attribute, line, scope)) args.emplace(attribute.name(), std::move(*arg));
    }
    return args;
}

void TemplateBuilder::Children(const pugi::xml_node& element, Node& node, const Scope& scope, bool edits) {
    const bool isRoot = element == scope.file->document.document_element();
    for (const pugi::xml_node child : element.children()) {
        const int line = scope.file->LineOf(child);
        if (child.type() == pugi::node_pcdata && !Trim(child.value()).empty()) {
            Fail(scope, line, "text belongs in an attribute");
        }
        if (child.type() != pugi::node_element) continue;
        const std::string_view tag = child.name();
        if (tag == "Param") {
            if (!isRoot) Fail(scope, line, "a Param stands directly under the root");
        } else if (tag == "Node") {
            RejectOtherAttributes(child, scope);
            Node& added = node.AddChild("Node");
            ApplyNodeAttributes(child, added, scope);
            Children(child, added, scope, false);
        } else if (tag == "Edit") {
            const std::string_view path = child.attribute("path").value();
            // Find would answer an empty path with this node itself, so a missing or empty path is
            // turned into an error here. The search sees what is built so far: unlike a "#Path",
            // an Edit must come after the nodes it names. The path is taken literally, without
            // parameters.
            Node* target = path.empty() ? nullptr : node.Find(path);
            if (target == nullptr) Fail(scope, line, fmt::format("there is no node \"{}\" to edit", path));
            RejectOtherAttributes(child, scope);
            ApplyNodeAttributes(child, *target, scope);
            // With edits set, a component element changes the one already on the target, if there
            // is one. New nodes pass false, so there two elements of one type make two components.
            Children(child, *target, scope, true);
        } else if (const ComponentType* type = ComponentTypes::Find(tag)) {
            // In its own file the name can only mean the component, since a template never
            // contains itself: the energy dialog's file names the `EnergyDialog` on its root.
            const std::string path = TemplatePathOf(tag);
            if (path != scope.file->path && _library.IsTemplate(path)) {
                Fail(scope, line, fmt::format("{} names both a component and a template", tag));
            }
            AddComponent(child, *type, node, scope, edits);
        } else {
            AddInstance(child, node, scope);
        }
    }
}

void TemplateBuilder::AddInstance(const pugi::xml_node& element, Node& node, const Scope& scope) {
    const int line = scope.file->LineOf(element);
    const TemplateFile* file = nullptr;
    try {
        file = &_library.Load(TemplatePathOf(element.name()));
    } catch (const Error& error) {
        Fail(scope, line,
             fmt::format("{} is neither a component nor a template: {}", element.name(), error.what()));
    }
    // The arguments are substituted in this file's scope, then the template is built in a new one.
    // The attributes and child elements written on the instance are applied afterwards, in this
    // scope, and so override what the template set on its root.
    Node& added = node.AddChild(Build(*file, InstanceArgs(element, scope)));
    ApplyNodeAttributes(element, added, scope);
    Children(element, added, scope, true);
}

void TemplateBuilder::AddComponent(const pugi::xml_node& element, const ComponentType& type, Node& node,
                                   const Scope& scope, bool edits) {
    const int line = scope.file->LineOf(element);
    if (element.first_child()) Fail(scope, line, fmt::format("the component {} holds nothing", type.Name()));
    Component* component = nullptr;
    if (edits) {
        for (const auto& existing : node._components) {
            const Component& held = *existing;
            // The exact class must match, so a derived component is not taken for its base, as
            // GetComponent would do. With several of one type, the first is the one edited.
            if (typeid(held) == type.TypeInfo()) {
                component = existing.get();
                break;
            }
        }
    }
    if (component == nullptr) {
        auto made = type.Make();
        // The raw pointer is taken first, because the move into Attach empties `made`.
        component = made.get();
        node.Attach(std::move(made));
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const FieldDeclaration* field = type.FindField(attribute.name());
        if (field == nullptr)
            Fail(scope, line, fmt::format("{} has no field {}", type.Name(), attribute.name()));
        auto arg = Substitute(attribute, line, scope);
        // A parameter without a value leaves the field as it is: the component's own default, or
        // what the template being edited gave it.
        if (!arg) continue;
        if (field->role != FieldRole::Value) {
            // References and handlers wait for Link, since their targets may not have been built
            // yet. The list keeps the order of building, so a base's links run before those of its
            // variant.
            _links.push_back({component, field, std::move(*arg)});
            continue;
        }
        try {
            field->parse(*component, arg->text);
        } catch (const Error& error) {
            // Reports the place the text came from. For a value passed through "{name}" alone that
            // is the caller's line, not this element's.
            Fail(*arg, fmt::format("{}.{}: {}", type.Name(), field->name, error.what()));
        }
    }
}

// For a Node, an Edit and a plain root. Template instances and variant roots skip this check
// because their other attributes are arguments.
void TemplateBuilder::RejectOtherAttributes(const pugi::xml_node& element, const Scope& scope) {
    const bool edit = std::string_view(element.name()) == "Edit";
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (IsNodeAttribute(name) || (edit && name == "path")) continue;
        Fail(scope, scope.file->LineOf(element),
             fmt::format("a {} has no attribute {}", element.name(), name));
    }
}

void TemplateBuilder::ApplyNodeAttributes(const pugi::xml_node& element, Node& node, const Scope& scope) {
    const int line = scope.file->LineOf(element);
    for (const std::string_view name : kNodeAttributes) {
        const pugi::xml_attribute attribute = element.attribute(std::string(name).c_str());
        if (!attribute) continue;
        const auto arg = Substitute(attribute, line, scope);
        if (!arg) continue;
        try {
            if (name == "name") {
                node.SetName(arg->text);
            } else if (name == "active") {
                bool active = true;
                detail::ParseText(arg->text, active);
                // Outside the world a node is not active in the tree whatever this flag says, so
                // the flag is all there is to change here.
                node._activeSelf = active;
            } else if (name == "layer") {
                int layer = 0;
                detail::ParseText(arg->text, layer);
                node.SetLayer(layer);
            } else {
                Vec3 value{};
                detail::ParseText(arg->text, value);
                if (name == "position") node.SetLocalPosition(value);
                if (name == "rotation") node.SetLocalRotation(RotationFromAngles(value));
                if (name == "scale") node.SetLocalScale(value);
            }
        } catch (const Error& error) {
            Fail(*arg, fmt::format("{}: {}", name, error.what()));
        }
    }
}

/// "{name}" alone passes the parameter on as it was written, or nothing when it has no value; in a
/// longer text each "{name}" is replaced. Braces around anything but a name stay as they are.
std::optional<TemplateBuilder::Arg> TemplateBuilder::Substitute(const pugi::xml_attribute& attribute,
                                                                int line, const Scope& scope) const {
    const std::string_view text = attribute.value();
    const auto lookUp = [&](std::string_view name) -> const std::optional<Arg>& {
        const auto found = scope.params.find(name);
        if (found == scope.params.end())
            Fail(scope, line, fmt::format("{} has no parameter {}", scope.file->path, name));
        return found->second;
    };
    if (text.size() > 2 && text.front() == '{' && text.back() == '}' &&
        IsIdentifier(text.substr(1, text.size() - 2))) {
        // Returns the stored Arg with its own scope and line. A "#Buy" passed by an outer template
        // and used as "{target}" is therefore sought from the outer root, whereas "#{target}"
        // makes a new text that belongs to this file and is sought from this root.
        return lookUp(text.substr(1, text.size() - 2));
    }
    std::string result;
    for (size_t at = 0; at < text.size();) {
        // A brace that opens no valid name is copied alone and the scan moves on by one character.
        // With n set to 7, "{{n}}" copies the first brace, since "{n" is no name, then replaces
        // "{n}" and copies the last one, giving "{7}". Inserted text is not scanned again.
        const size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
        const std::string_view name =
            close != std::string_view::npos ? text.substr(at + 1, close - at - 1) : "";
        if (!IsIdentifier(name)) {
            result += text[at++];
            continue;
        }
        const auto& value = lookUp(name);
        if (!value) Fail(scope, line, fmt::format("the parameter {} has no value", name));
        result += value->text;
        at = close + 1;
    }
    return Arg{std::move(result), &scope, line};
}

void TemplateBuilder::Link() {
    for (const auto& link : _links) {
        Component* component = link.component.Get();
        // The component is held through a Ref, and a link whose component is gone is passed over.
        if (component == nullptr) continue;
        if (link.field->role == FieldRole::Reference) {
            LinkReference(*component, *link.field, link.arg);
        } else {
            LinkHandlers(*component, *link.field, link.arg);
        }
    }
}

void TemplateBuilder::LinkReference(Component& component, const FieldDeclaration& field, const Arg& arg) {
    /// Paths start at the root of the template that wrote them.
    class FromRoot final : public ReferenceResolver {
    public:
        explicit FromRoot(Node& root) : _root(root) {}
        Node& NodeAt(std::string_view reference) const override {
            if (reference.empty() || reference.front() != '#')
                throw Error("\"{}\" does not start with #", reference);
            // A lone "#" leaves an empty path, which Find answers with the root itself.
            Node* node = _root.Find(reference.substr(1));
            if (node == nullptr) throw Error("there is no node {}", reference);
            return *node;
        }

    private:
        Node& _root;
    };
    try {
        field.link(component, arg.text, FromRoot(*arg.scope->root));
    } catch (const Error& error) {
        Fail(arg, fmt::format("{}.{}: {}", component.Type()->Name(), field.name, error.what()));
    }
}

/// Each name goes to the nearest component that declares it, from the field's own node up to the
/// root of the template that wrote the name.
void TemplateBuilder::LinkHandlers(Component& component, const FieldDeclaration& field, const Arg& arg) {
    for (const std::string_view name : Words(arg.text)) {
        Component* target = nullptr;
        const HandlerDeclaration* handler = nullptr;
        // A name written in a button's own template is sought no higher than the button's root,
        // while one the surrounding dialog passes in as "{name}" is sought up to the dialog's
        // root. On one node, the first component in the list that declares the name wins.
        for (Node* node = &component.GetNode(); node != nullptr && handler == nullptr;
             node = node->Parent()) {
            for (const auto& candidate : node->_components) {
                const ComponentType* type = candidate->Type();
                handler = type != nullptr ? type->FindHandler(name) : nullptr;
                if (handler != nullptr) {
                    target = candidate.get();
                    break;
                }
            }
            // Tested after the node's components, so the root itself still takes part in the
            // search.
            if (node == arg.scope->root) break;
        }
        const std::string where = fmt::format("{}.{}", component.Type()->Name(), field.name);
        if (handler == nullptr)
            Fail(arg, fmt::format("{}: no component up to the root has a handler {}", where, name));
        // The nearest handler of that name decides. If its arguments do not fit, this is an error
        // and the search does not go on to one further up.
        if (!handler->Fits(field)) {
            Fail(arg, fmt::format("{}: the handler {} of {} takes other arguments", where, name,
                                  target->Type()->Name()));
        }
        field.bind(component, *handler, *target);
        // Remembered so that Cloner can make the same connection on a copy.
        component._bindings.push_back({&field, handler, target});
    }
}

// Defined here, where TemplateFile is complete: destroying the cached files needs the full type.
TemplateLibrary::TemplateLibrary() = default;
TemplateLibrary::~TemplateLibrary() = default;

bool TemplateLibrary::IsTemplate(std::string_view path) {
    auto found = _exists.find(path);
    if (found == _exists.end()) {
        // Both answers are remembered, and ReleaseUnused does not drop them, so a file that
        // appears after a "no" is not noticed.
        found = _exists.emplace(path, Assets::Get().Locate(std::string(path) + ".xml").has_value()).first;
    }
    return found->second;
}

const TemplateFile& TemplateLibrary::Load(std::string_view path) {
    // The reference stays valid until ReleaseUnused empties the cache; adding other files does not
    // move it, as each has its own allocation. A file is cached only once it has parsed, so a
    // failed one is read again at the next call.
    if (const auto found = _files.find(path); found != _files.end()) return *found->second;
    auto source = Assets::Get().Read(std::string(path) + ".xml");
    if (!source) throw Error("there is no template {}", path);
    auto file = std::make_unique<TemplateFile>();
    file->path = path;
    file->source = std::move(*source);
    // load_buffer parses a private copy and leaves the source as it was, which LineAt depends on.
    const auto parsed = file->document.load_buffer(file->source.data(), file->source.size());
    if (!parsed) throw Error("{}.xml:{}: {}", path, file->LineAt(parsed.offset), parsed.description());
    if (!file->document.document_element()) throw Error("{}.xml:1: the template is empty", path);
    return *_files.emplace(path, std::move(file)).first->second;
}

Node& TemplateLibrary::Instantiate(std::string_view path, Node& parent) {
    // Holds off ReleaseUnused while scopes point into the cache. It is a count, so an inner
    // instantiation that ends does not lift the hold of an outer one, and the guard lowers it when
    // an error is thrown too.
    ++_building;
    const struct Done {
        int& building;
        ~Done() { --building; }
    } done{_building};
    TemplateBuilder builder(*this);
    auto root = builder.Build(Load(path));
    builder.Link();
    // The last part of the path replaces any name that the file or its base gave the root.
    root->SetName(std::string(LastSegment(path)));
    // Hung only after linking, because in an active tree the components are created at once and
    // should find their references and handlers in place. If an earlier step throws, the parent is
    // untouched and the half-built tree is freed.
    return parent.AddChild(std::move(root));
}

// Goes through the same building and linking as Instantiate and throws the same errors, but the
// tree is never hung in the world and is freed on return.
void TemplateLibrary::Check(std::string_view path) {
    TemplateBuilder builder(*this);
    const auto root = builder.Build(Load(path));
    builder.Link();
}

void TemplateLibrary::ReleaseUnused() {
    // During an instantiation this does nothing, and the request is not kept for later.
    if (_building == 0) _files.clear();
}

Node& Instantiate(std::string_view path, Node& parent) {
    return World::Get().Templates().Instantiate(path, parent);
}

Node& Instantiate(const TemplateRef& templateRef, Node& parent) {
    if (!templateRef.IsSet()) throw Error("instantiated a template reference that names nothing");
    return Instantiate(templateRef.path, parent);
}

/// Copies a subtree as a template would have built it.
class Cloner final : public CloneMap {
public:
    std::unique_ptr<Node> Copy(const Node& original) {
        auto copy = std::make_unique<Node>(original._name);
        copy->_activeSelf = original._activeSelf;
        copy->_layer = original._layer;
        copy->SetLocalPose(original._position, original._rotation, original._scale);
        _nodes.emplace(&original, copy.get());
        for (const auto& component : original._components) {
            const ComponentType* type = component->Type();
            // A component without a registered type cannot be made anew, so the copy lacks it and
            // Map returns the original for it.
            if (type == nullptr) continue;
            auto made = type->Make();
            made->_enabledSelf = component->_enabledSelf;
            _components.emplace(component.get(), made.get());
            _pairs.emplace_back(component.get(), made.get());
            copy->Attach(std::move(made));
        }
        for (const auto& child : original._children) copy->Adopt(Copy(*child));
        return copy;
    }

    // Runs after Copy has finished the whole subtree: a field may point to a node that comes
    // later, and Map knows only what has been copied.
    void CopyFields() const {
        for (const auto& [original, copy] : _pairs) {
            for (const FieldDeclaration& field : original->Type()->Fields()) {
                if (field.copy) field.copy(*original, *copy, *this);
            }
            for (const Component::Binding& binding : original->_bindings) {
                // A target inside the subtree becomes its copy, and one outside stays shared with
                // the original. A target that is gone maps to null and is skipped.
                Component* target = Map(binding.target.Get());
                if (target == nullptr) continue;
                binding.field->bind(*copy, *binding.handler, *target);
                // Recorded on the copy as well, so that a clone can itself be cloned with its
                // handlers.
                copy->_bindings.push_back({binding.field, binding.handler, target});
            }
        }
    }

    Node* Map(Node* original) const override {
        const auto found = _nodes.find(original);
        return found != _nodes.end() ? found->second : original;
    }
    Component* Map(Component* original) const override {
        const auto found = _components.find(original);
        return found != _components.end() ? found->second : original;
    }

private:
    std::unordered_map<const Node*, Node*> _nodes;
    std::unordered_map<const Component*, Component*> _components;
    // Keeps the order of copying, which the unordered maps do not, so fields are filled in tree
    // order.
    std::vector<std::pair<const Component*, Component*>> _pairs;
};

Node& Clone(const Node& original, Node& parent) {
    Cloner cloner;
    auto copy = cloner.Copy(original);
    cloner.CopyFields();
    // Hung last, when the original is no longer being read, so `parent` may even be the original
    // or a node below it.
    return parent.AddChild(std::move(copy));
}

}  // namespace zindora
