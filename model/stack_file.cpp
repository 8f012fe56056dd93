#include "model/stack_file.h"

int CStackFile::GetValueExtreme(bool wantMax) const
{
    // The search starts from these values; a file without entries answers them.
    return wantMax ? -9999 : 9999;
}
