#pragma once

// One control on a skin's scene as the rules' stage holds it. Only the scene that made it knows
// what it is and how it is drawn.
class SceneNode {
public:
    virtual ~SceneNode() = default;
};
