#pragma once

namespace luminars {

class Node;

// The scenes that only the driver knows: "showcase" and "broken".
void RegisterTestScenes();

// Every piece of the theme, over a running figure.
void BuildShowcaseScene(Node& root);

} // namespace luminars
