/*
 * Keeps each edge as two entries, one in either node's list, added and removed together.
 */
#include "puzzle/node.h"

Node::Node() : x(0), y(0), links(new TTypedList<Node>(false))
{
}

Node::~Node()
{
    delete links;
}

void Node::Link(Node* other)
{
    links->Add(other);
    other->links->Add(this);
}

void Node::Unlink(Node* other)
{
    links->Remove(other);
    other->links->Remove(this);
}
