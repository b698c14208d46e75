#pragma once

/// Declares the members of a design row or a plain record once, each with its type, its name (also
/// its JSON key, without a trailing "_") and, where it is not zero or empty, its start value:
///
///     struct cfgModelChest {
///         ZINDORA_ROW((int, id), (int, completedNum), (std::string, rewards));
///     };
///
/// A type whose name holds a comma goes through an alias (`TextMap<int>`).
#define ZINDORA_ROW(...)                                  \
    ZINDORA_FOR_EACH(ZINDORA_ROW_MEMBER, __VA_ARGS__)     \
    template <class Self, class Visit>                    \
    static void VisitColumns(Self& self, Visit&& visit) { \
        ZINDORA_FOR_EACH(ZINDORA_ROW_COLUMN, __VA_ARGS__) \
    }                                                     \
    static_assert(true)

/// The same for a class of tuning constants: static members, all zero, false or empty until loaded.
#define ZINDORA_CONSTANTS(...)                                \
    ZINDORA_FOR_EACH(ZINDORA_CONSTANT_MEMBER, __VA_ARGS__)    \
    template <class Visit>                                    \
    static void VisitConstants(Visit&& visit) {               \
        ZINDORA_FOR_EACH(ZINDORA_CONSTANT_VISIT, __VA_ARGS__) \
    }                                                         \
    static_assert(true)

#define ZINDORA_ROW_MEMBER(entry) ZINDORA_ROW_MEMBER_ entry
#define ZINDORA_ROW_MEMBER_(type, name, ...) type name{__VA_ARGS__};
#define ZINDORA_ROW_COLUMN(entry) ZINDORA_ROW_COLUMN_ entry
#define ZINDORA_ROW_COLUMN_(type, name, ...) visit(#name, self.name);
#define ZINDORA_CONSTANT_MEMBER(entry) ZINDORA_CONSTANT_MEMBER_ entry
#define ZINDORA_CONSTANT_MEMBER_(type, name) static inline type name{};
#define ZINDORA_CONSTANT_VISIT(entry) ZINDORA_CONSTANT_VISIT_ entry
#define ZINDORA_CONSTANT_VISIT_(type, name) visit(#name, name);

/// Applies `macro` to each argument, for up to 256 of them.
#define ZINDORA_FOR_EACH(macro, ...) __VA_OPT__(ZINDORA_EXPAND(ZINDORA_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ZINDORA_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ZINDORA_FOR_EACH_AGAIN ZINDORA_PARENS(macro, __VA_ARGS__))
#define ZINDORA_FOR_EACH_AGAIN() ZINDORA_FOR_EACH_STEP
#define ZINDORA_PARENS ()
#define ZINDORA_EXPAND(...) ZINDORA_EXPAND4(ZINDORA_EXPAND4(ZINDORA_EXPAND4(ZINDORA_EXPAND4(__VA_ARGS__))))
#define ZINDORA_EXPAND4(...) ZINDORA_EXPAND3(ZINDORA_EXPAND3(ZINDORA_EXPAND3(ZINDORA_EXPAND3(__VA_ARGS__))))
#define ZINDORA_EXPAND3(...) ZINDORA_EXPAND2(ZINDORA_EXPAND2(ZINDORA_EXPAND2(ZINDORA_EXPAND2(__VA_ARGS__))))
#define ZINDORA_EXPAND2(...) ZINDORA_EXPAND1(ZINDORA_EXPAND1(ZINDORA_EXPAND1(ZINDORA_EXPAND1(__VA_ARGS__))))
#define ZINDORA_EXPAND1(...) __VA_ARGS__
