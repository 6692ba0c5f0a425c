# Writes a C++ source that holds a text file as a NUL-ended array of its bytes:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=kArray -P EmbedText.cmake
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "// Made at build time from ${INPUT}.\nextern const unsigned char ${NAME}[] = {${bytes}0};\n")
