#include <mupdf/fitz.h>
