/*
 * Builds the about box's caption from the application title, and its version line from a
 * ProgramVersion's three numbers joined by dots.
 */
#include "pet/core/AboutContent.h"

namespace AboutContent {

std::string Caption()
{
    return "About " + std::string(kApplicationTitle);
}

std::string VersionLine(ProgramVersion version)
{
    return "Version " + std::to_string(version.majorNumber) + "." + std::to_string(version.minorNumber) + "."
         + std::to_string(version.revisionNumber);
}

} // namespace AboutContent
