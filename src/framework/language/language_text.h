#pragma once

#include "framework/language/language_base.h"

namespace zindora {

/// Shows the dictionary text of its key on the label of its node, again on every change of language.
class LanguageText : public LanguageBase {
public:
    static void Declare(Declaration<LanguageText>& declare) { declare.Inherit<LanguageBase>(); }

    void OnSet() override;
};

/// Shows the per-language picture that the entry of its key names, under "Language/Picture/", at
/// the picture's own size: a logo or a title drawn with its words.
class LanguageImage : public LanguageBase {
public:
    static void Declare(Declaration<LanguageImage>& declare) { declare.Inherit<LanguageBase>(); }

    void OnSet() override;
};

}  // namespace zindora
