# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the compiled catalogs' bytes as the tables ui/CatalogBytes.h names.
function(marvola_bytes file name out)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    set(${out} "alignas(4) const unsigned char ${name}[] = {${bytes}0};\nconst std::size_t ${name}Size = ${size};\n" PARENT_SCOPE)
endfunction()
marvola_bytes("${ENGLISH}" kEnglish english)
marvola_bytes("${PSEUDO}" kPseudo pseudo)
file(WRITE "${OUT}" "// Written by po/Embed.cmake from the compiled catalogs.\n#include \"ui/CatalogBytes.h\"\n\nnamespace marvola::ui::catalog_bytes {\n${english}${pseudo}} // namespace marvola::ui::catalog_bytes\n")
