/*
 * Resolves the font to a path by trying plain file checks first and loading fontconfig's
 * configuration only when both have failed. Each candidate passes the same stat test before it is
 * returned, and *tried is written only when all three places fail.
 */
#include "platform/desktop/font.h"

#include "platform/posix/executable_folder.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

const char fontName[] = "Vera.ttf";

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    // stat follows symbolic links, so a link to a regular file counts while a dangling one does
    // not.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string WorkingFolder()
{
    char path[PATH_MAX];
    // Serves only the failure message, so "." is enough when getcwd fails.
    return getcwd(path, sizeof path) ? std::string(path) : std::string(".");
}

// The upright regular face of Bitstream Vera Sans as the system's fontconfig
// lists it; an exact listing, never a substitute family.
std::string SystemVera()
{
    std::string found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Bitstream Vera Sans"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // The null pointer ends the variadic list.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, static_cast<char*>(nullptr));
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    for (int i = 0; fonts && i < fonts->nfont && found.empty(); i++) {
        FcChar8* file;
        // The string belongs to the pattern inside fonts, so it is copied into found before the
        // set is destroyed.
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch
            && IsRegularFile(reinterpret_cast<const char*>(file)))
            found = reinterpret_cast<const char*>(file);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

} // namespace

std::string FindDesktopFont(std::string* tried)
{
    if (IsRegularFile(fontName))
        return fontName;
    // Names are appended without a separator: the folder ends in a slash, which the message below
    // cuts off.
    std::string folder = ExecutableFolder();
    if (!folder.empty() && IsRegularFile(folder + fontName))
        return folder + fontName;
    std::string system = SystemVera();
    if (!system.empty())
        return system;
    *tried = std::string(fontName) + " not found: looked in the working directory (" + WorkingFolder()
             + "), beside the game (" + (folder.empty() ? "unknown" : folder.substr(0, folder.size() - 1))
             + ") and for Bitstream Vera Sans through fontconfig";
    return "";
}
