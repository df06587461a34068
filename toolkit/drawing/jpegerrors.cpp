#include "toolkit/drawing/jpegerrors.h"

#include <cstring>

namespace tk {

namespace {

extern "C" void onJpegError(j_common_ptr cinfo)
{
    auto *errors = reinterpret_cast<JpegErrors *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    longjmp(errors->jump, 1);
}

extern "C" void onJpegWarning(j_common_ptr cinfo, int level)
{
    // A warning means corrupt or missing data (a truncated file among them):
    // the picture is refused at once rather than decoded on and shown half grey.
    if (level < 0)
        onJpegError(cinfo);
}

} // namespace

jpeg_error_mgr *setUpJpegErrors(JpegErrors *errors, JpegWarnings warnings)
{
    std::memset(errors, 0, sizeof *errors);
    jpeg_error_mgr *manager = jpeg_std_error(&errors->pub);
    errors->pub.error_exit = onJpegError;
    if (warnings == JpegWarnings::Fail)
        errors->pub.emit_message = onJpegWarning;
    return manager;
}

} // namespace tk
