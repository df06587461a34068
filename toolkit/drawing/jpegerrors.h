#pragma once

// The libjpeg error manager of the program's decoder (toolkit/drawing/jpeg.cpp) and of
// the encoder of the picture generator (tools/make-pictures): an error formats
// its message and jumps back to the caller's setjmp, so that libjpeg never
// ends the process.

#include <csetjmp>
#include <cstdio> // before jpeglib.h, which uses FILE and size_t

extern "C" {
#include <jpeglib.h>
}

namespace tk {

struct JpegErrors {
    jpeg_error_mgr pub; // first: libjpeg's pointer to it is one to the whole
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// What a warning of libjpeg (corrupt or missing data) does: what the library
// does by default, or fail like an error.
enum class JpegWarnings { LibraryDefault, Fail };

// Clears *errors and returns the manager to put in cinfo.err. An error fills
// errors->message and longjmps to errors->jump, which the caller sets with
// setjmp before the first libjpeg call that can fail; nothing with a
// destructor may live between the two.
jpeg_error_mgr *setUpJpegErrors(JpegErrors *errors, JpegWarnings warnings);

} // namespace tk
