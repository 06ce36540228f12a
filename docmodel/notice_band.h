#pragma once

#include "core/page_receiver.h"

#include <QImage>
#include <QStringList>

#include <vector>

// The notices of a page painted as one picture (a slide), drawn like those of
// laid pages: a band over the top of the picture with the bar on its left
// and the light fill, each notice on lines of its own. Their characters go
// first into `chars` (may be null), so that the page's text begins with
// them. Nothing for no notices or a null image.
void paintNoticeBand(QImage* image, const QStringList& notices, std::vector<PageTextChar>* chars);
