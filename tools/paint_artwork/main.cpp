// Paints all of Tarvolin's pictures and writes them as PNG files into the folder given.
//
// Usage: paint_artwork OUTPUT_FOLDER
// Each picture is written at 1x and, as NAME@2x.png, painted afresh at twice the size.
// The icon is also painted at the other sizes desktops ask for, as MAINICON-SIZE.png, and
// written as the scalable MAINICON.svg.
#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "Background.h"
#include "Gallows.h"
#include "IndexedPng.h"
#include "MainIcon.h"
#include "MainIconSvg.h"
#include "Title.h"

namespace {

QString FileName(const QString& name, int scale)
{
    return scale == 1 ? name + ".png" : name + QString("@%1x.png").arg(scale);
}

void PaintAll(const QDir& folder)
{
    using namespace tarvolin;
    for (int scale : {1, 2}) {
        SaveTrueColourPng(PaintBackground(scale), folder.filePath(FileName("background", scale)));
        SaveIndexedPng(PaintTitle(scale), Dithering::ErrorDiffusion, folder.filePath(FileName("title", scale)));
        for (int stage = 0; stage <= kLastGallowsStage; ++stage) {
            SaveIndexedPng(PaintGallowsStage(stage, scale), Dithering::ErrorDiffusion,
                           folder.filePath(FileName(QString("BITMAP%1").arg(stage), scale)));
        }
        // The icon is flat line art: dithering would only speckle its edges.
        SaveIndexedPng(PaintMainIcon(kMainIconSize * scale), Dithering::None,
                       folder.filePath(FileName("MAINICON", scale)));
    }
    // 32 and 64 are MAINICON.png and MAINICON@2x.png above.
    for (int size : {16, 22, 24, 48, 128, 256}) {
        SaveIndexedPng(PaintMainIcon(size), Dithering::None, folder.filePath(QString("MAINICON-%1.png").arg(size)));
    }
    SaveMainIconSvg(folder.filePath("MAINICON.svg"));
}

}  // namespace

int main(int argc, char* argv[])
{
    // Painting needs no screen: run on the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: paint_artwork OUTPUT_FOLDER\n");
        return EXIT_FAILURE;
    }
    const QDir folder(arguments.at(1));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return EXIT_FAILURE;
    }
    try {
        PaintAll(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
