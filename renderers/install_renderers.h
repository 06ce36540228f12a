#pragma once

// Installs the factory of every renderer that has been built so far into the
// renderer registry. Every front end calls it at start, before the registry's
// first use.
void installGlimraRenderers();
