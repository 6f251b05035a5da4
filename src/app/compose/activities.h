#pragma once
// The composition root: the one place that knows every activity. Each program (the window, the
// headless runner) and each test that runs whole activities makes its engines through here.
#include <memory>

namespace qv {

class Bot;

// Puts every activity's descriptor in the process's catalog (once; later calls do nothing).
void registerActivityCatalog();
// Fills the template manifest from every table of searches (once): the engine's, the rune
// units', the shared game screens and every activity's asset table.
void buildManifest();
// Registers every built activity with the engine.
void registerActivities(Bot &bot);
// A new engine with every activity registered.
std::unique_ptr<Bot> makeEngine();

} // namespace qv
