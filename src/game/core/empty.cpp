// This layer has no code yet.
