#pragma once

#include "puzzle/tlist.h"

// A point of the graph, in world units (y grows downward).
class Node {
public:
    Node();
    // Destroys the link list only; linked nodes stay alive.
    ~Node();

    // Records the edge on both nodes; no check for an existing link.
    void Link(Node* other);
    void Unlink(Node* other);

    float x;
    float y;
    TTypedList<Node>* links; // owned list, borrowed nodes

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    Node(const Node&);
    Node& operator=(const Node&);
};
