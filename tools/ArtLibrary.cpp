// The art libraries hold only Qt resources; a static library still needs one object of its own.
namespace {
[[maybe_unused]] constexpr int artLibrary = 0;
}
