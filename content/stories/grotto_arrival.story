LoadNpc nid=203005 nname=pip pin_id=300041
Visible nname=pip vis=false &
ScreenMask v=true nn=main ft=true rid_begin=900.0 rid=260.0 time=1200 sd=10068
EmotionAnim et=Effect_npc_query nname=main dt=1200 &
TimeDelay dt=1200
Visible nname=pip vis=true &
ScreenMask v=true nn=main ft=true rid_begin=260.0 rid=1400.0 time=700 sd=10027
ScreenMask v=false
AVGConversation convid=301080
ObjFadeOut NpcName=pip ftime=500
