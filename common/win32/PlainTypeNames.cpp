#include <cstddef>

// The C++ library's terminate handler names the type of an uncaught exception through the
// demangler, 45 KB of a program whose handlers never let one escape. The link sends its call
// here (--wrap=__cxa_demangle), which declines as the demangler does a name it cannot read: the
// handler then writes the type's name as the compiler spells it, and the rest of its message and
// the abort are as they were.
extern "C" char* __wrap___cxa_demangle(const char*, char*, std::size_t*, int* status)
{
    constexpr int kNotMangled = -2;
    if (status != nullptr)
        *status = kNotMangled;
    return nullptr;
}
