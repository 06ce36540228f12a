/*
 * Shows that the file suffix alone, in either letter case, decides which renderer a default-built
 * registry returns. The install call runs first, then each file is written, its format detected
 * and both handed to rendererForFile().
 */
#include "core/renderer_registry.h"
#include "renderers/install_renderers.h"

#include "tests/support/test_environment.h"
#include "core/document_format.h"

#include <gtest/gtest.h>

TEST(LightRendererRegistration, SuffixesReachTheLightRenderers)
{
    installGlimraRenderers();
    const RendererRegistry registry;
    const QString dir = glimra_test::makeTempDir();
    const std::pair<const char*, const char*> cases[] = {
        {"table.csv", "CSV Spreadsheet"}, {"table.TSV", "CSV Spreadsheet"}, {"Photo.PNG", "Image"},
        {"anim.gif", "Image"},            {"main.cpp", "Code"},             {"notes.txt", "Code"},
    };
    for (const auto& [name, renderer] : cases) {
        // Each file gets the same CSV text, so Photo.PNG must reach "Image" although it holds no
        // picture.
        const QString path = glimra_test::writeFile(dir + QLatin1Char('/') + QLatin1String(name), "a,b\n");
        const IRenderer* found = registry.rendererForFile(path, detectDocumentFormat(path));
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->name(), QLatin1String(renderer)) << name;
    }
}
