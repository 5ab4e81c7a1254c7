#pragma once

// Tells the engine every component of the game that a scene or template may name.
void RegisterGameComponents();
