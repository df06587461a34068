#include "app/projector.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

namespace {

const char *const kScaleVariable = "QT_SCALE_FACTOR";

} // namespace

double projectorFactor(const QRect &available, QSize window)
{
    if (available.isEmpty() || window.isEmpty())
        return 1.0;
    const double across = double(available.width() - tk::kFrameAllowance.width()) / window.width();
    const double down = double(available.height() - tk::kFrameAllowance.height()) / window.height();
    const double fits = std::min({ across, down, kLargestFactor });
    // A hair of tolerance: 1,45 computed as 1,4499999 is still 1,45.
    const double stepped = std::floor(fits * kFactorSteps + 1e-9) / kFactorSteps;
    return std::max(1.0, stepped);
}

double chooseProjectorScale(int &argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kScaleVariable)) {
        bool ok = false;
        const double given = qEnvironmentVariable(kScaleVariable).toDouble(&ok);
        return ok ? given : 1.0;
    }
    double factor = 1.0;
    {
        // Only to see the screen: made and gone before the real application,
        // on a copy of the arguments, from which Qt takes its own options.
        int probeArgc = argc;
        std::vector<char *> probeArgv(argv, argv + argc);
        probeArgv.push_back(nullptr);
        const QGuiApplication probe(probeArgc, probeArgv.data());
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            factor = projectorFactor(screen->availableGeometry());
    }
    qputenv(kScaleVariable, QByteArray::number(factor, 'g', 4));
    return factor;
}

} // namespace app
