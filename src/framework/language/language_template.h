#pragma once

#include "engine/core/ref.h"
#include "framework/language/language_base.h"

namespace zindora {

/// A piece of a screen that differs by language beyond its text (a title drawn as a picture with
/// its own layout): the dictionary entry of its key names a template under "Language/Template/",
/// and a copy of it stands in place of its one child.
class LanguageTemplate : public LanguageBase {
public:
    static void Declare(Declaration<LanguageTemplate>& declare);

    /// The child that the language's copy replaces.
    Ref<Node> targetTransform;

    /// A missing template logs an error naming it and changes nothing.
    void OnSet() override;
};

}  // namespace zindora
