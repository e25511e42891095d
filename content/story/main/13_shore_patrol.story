# The player picks a keeper, whose patrol is played here.
@Patrol 13
