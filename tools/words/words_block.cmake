cmake_minimum_required(VERSION 3.25)
# Writes the game's blocked-word list, a word a line, from the pinned word-list package.
#
#   cmake -DPACKAGE=<package folder> -DLEFT_OUT=<left_out.txt> -DOUTPUT=<file> -P words_block.cmake
#
# The game speaks English, Spanish and Chinese, so the lists of those languages go in, less the
# entries of LEFT_OUT.
file(STRINGS "${LEFT_OUT}" left_out ENCODING UTF-8)
list(FILTER left_out EXCLUDE REGEX "^#|^$")

set(words "")
foreach(language en es zh)
    file(READ "${PACKAGE}/${language}.json" json)
    string(JSON count LENGTH "${json}")
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON word GET "${json}" ${index})
        if(NOT word IN_LIST left_out AND NOT word IN_LIST words)
            list(APPEND words "${word}")
        endif()
    endforeach()
endforeach()

list(JOIN words "\n" text)
file(WRITE "${OUTPUT}.new" "${text}\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
