# Writes a C++ source that holds a file as a NUL-ended array of its bytes, and their number
# (without the NUL) as NAME_size:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=kArray -P EmbedText.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "// Made at build time from ${INPUT}.\n#include <cstddef>\n"
                     "extern const unsigned char ${NAME}[] = {${bytes}0};\n"
                     "extern const std::size_t ${NAME}_size = ${size};\n")
