#include "base/ui/named.h"

#include <QSpinBox>

namespace vorlix
{

QSpinBox* NamedSpin(QWidget* parent, const char* name, int min, int max, int step)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(min, max);
    spin->setSingleStep(step);
    return spin;
}

} // namespace vorlix
