#include "res/ProgramResources.h"
#include "res/Resource.h"

#include <cstddef>
#include <iterator>

// The desktop's icon, drawn from the program's one scalable drawing at build time.
extern const unsigned char kIconPng16[], kIconPng32[], kIconPng48[], kIconPng64[];
extern const std::size_t kIconPng16_size, kIconPng32_size, kIconPng48_size, kIconPng64_size;

namespace {

const IconImage kImages[] = {
    {32, 32, kIconPng32, kIconPng32_size},
    {16, 16, kIconPng16, kIconPng16_size},
    {48, 48, kIconPng48, kIconPng48_size},
    {64, 64, kIconPng64, kIconPng64_size},
};

} // namespace

// The program's icon: a small tree with its top node highlighted, as the picture draws it.
const IconGroup kMainIcon = {IDI_MAIN, 1049, kImages, std::size(kImages)};
