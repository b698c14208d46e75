#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"

namespace zindora {

struct TemplateFile;

/// The screens, dialogs and pieces that the game builds from XML files, read once each through
/// `Assets` ("Templates/Shop/Cell" is the file "Templates/Shop/Cell.xml"). docs/templates.md gives
/// the rules; a template that breaks one is an `Error` that names the file and the line.
class TemplateLibrary {
public:
    TemplateLibrary();
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    /// Builds a copy, last among `parent`'s children and named like the template. Every field is
    /// linked before the first hook runs; on an active parent the copy is created at once.
    Node& Instantiate(std::string_view path, Node& parent);
    /// Builds a copy outside the world and throws it away, running no hook: a test that every
    /// template is sound.
    void Check(std::string_view path);
    /// Forgets the read files, which the next copy reads again: the memory of the screens left
    /// behind. Nothing is forgotten while a copy is being built.
    void ReleaseUnused();
    /// How many files are held: what a release frees.
    [[nodiscard]] std::size_t HeldFiles() const { return _files.size(); }

private:
    friend class TemplateBuilder;

    const TemplateFile& Load(std::string_view path);
    [[nodiscard]] bool IsTemplate(std::string_view path);

    std::map<std::string, std::unique_ptr<TemplateFile>, std::less<>> _files;
    /// Whether a component's name is also a template's, asked once per name.
    std::map<std::string, bool, std::less<>> _exists;
    /// Copies being built, counting those that hooks start from inside others.
    int _building = 0;
};

/// `Instantiate` of the world's library.
Node& Instantiate(std::string_view path, Node& parent);
Node& Instantiate(const TemplateRef& templateRef, Node& parent);

/// A fresh copy of a live subtree, last among `parent`'s children, made as a template would make
/// it: node settings, declared fields and the handlers that templates bound, with references into
/// the subtree pointed at the copies. Listeners added in code stay behind. On an active parent the
/// copy is created at once.
Node& Clone(const Node& original, Node& parent);

}  // namespace zindora
