// Draws every picture and sprite sheet of dat/ and writes them there:
//   kelmaris_art <dat folder> [<contact sheet .png>]
// The output depends on nothing but this program, the game's tables and the
// fonts, so every build writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "assets/art/contact_sheet.h"
#include "assets/art/image_files.h"
#include "assets/art/lettering.h"
#include "assets/art/pictures.h"
#include "assets/art/sheets.h"

namespace {

enum class Format { Png, Jpeg };

// Written beside the target and renamed over it, so a failed run never
// leaves a half-written file that looks up to date.
bool Save(const std::filesystem::path& folder, const std::string& name, const art::Image& image, Format format)
{
    std::filesystem::path target = folder / name;
    std::filesystem::path partial = folder / (name + ".partial");
    bool written = format == Format::Png ? art::WritePng(partial, image) : art::WriteJpeg(partial, image);
    if (!written) {
        std::filesystem::remove(partial);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::fprintf(stderr, "cannot write %s: %s\n", target.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

// The map and three of the pictures are stored as JPEG, the rest as PNG:
// the game tells them apart by their content.
Format FormatOfBackground(int number)
{
    return number == 4 || number == 6 ? Format::Jpeg : Format::Png;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <dat folder> [<contact sheet .png>]\n", argv[0]);
        return 2;
    }
    std::filesystem::path dat = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dat, error);
    if (error) {
        std::fprintf(stderr, "cannot make %s: %s\n", dat.c_str(), error.message().c_str());
        return 1;
    }
    if (!art::OpenLettering()) {
        return 1;
    }
    art::Artwork work;
    bool fine = art::BuildCharacterSheet(work.characters);
    fine = art::BuildShotSheet(work.shots) && fine;
    fine = art::BuildObjectSheet(work.objects) && fine;
    for (int b = 1; b <= 8; b++) {
        work.backgrounds[b - 1] = art::DrawBackground(b);
    }
    work.map = art::DrawWorldMap();
    work.title = art::DrawTitlePicture();
    work.victory = art::DrawVictoryPicture();
    work.peace = art::DrawPeacePicture();
    art::CloseLettering();
    if (!fine) {
        return 1;
    }

    fine = Save(dat, "GRchrdt.dat", work.characters, Format::Png) && fine;
    fine = Save(dat, "GRweap.dat", work.shots, Format::Png) && fine;
    fine = Save(dat, "GRobjdt.dat", work.objects, Format::Png) && fine;
    for (int b = 1; b <= 8; b++) {
        fine = Save(dat, "GRback" + std::to_string(b) + ".dat", work.backgrounds[b - 1], FormatOfBackground(b)) && fine;
    }
    fine = Save(dat, "GRmap.dat", work.map, Format::Jpeg) && fine;
    fine = Save(dat, "GRtitle.dat", work.title, Format::Png) && fine;
    fine = Save(dat, "GRend1.dat", work.victory, Format::Jpeg) && fine;
    fine = Save(dat, "GRend2.dat", work.peace, Format::Png) && fine;
    if (argc >= 3) {
        std::filesystem::path contact = argv[2];
        fine = Save(contact.parent_path().empty() ? "." : contact.parent_path(), contact.filename().string(),
                    art::DrawContactSheet(work), Format::Png) &&
               fine;
    }
    return fine ? 0 : 1;
}
