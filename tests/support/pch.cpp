// The target that builds the tests' precompiled header.
