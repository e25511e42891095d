@Gift 85 keeper=suyin

- bg=gallery music=HEARTH: I found Suyin at dusk, having breakfast, and put the moon shell beside her toast. | 黄昏时我找到素音，她正在吃早饭。我把月亮螺放在她的烤面包旁边。
suyin surprise: Oh. It winds to the left. | 啊。它是往左旋的。
me: Is that wrong? | 不对吗？
suyin: They all wind right. One in a million goes the other way. It must have had a very quiet life. | 它们都往右旋。一百万只里才有一只反着来。它这辈子一定过得很安静。
-: She tried it at her right ear, and frowned. Then she undid the clip over her left, which I had never seen her do. | 她把它贴在右耳试了试，皱起眉。然后她解开了左耳上的发夹。我从没见她这么做过。
- music=off: It fitted as if it had been measured. She held it there with her eyes shut, and I hoped, stupidly, with my whole chest. | 严丝合缝，像是量着做的。她闭着眼按住它，而我傻乎乎地，用整个胸口盼着。
suyin closed: No. Nothing at all. | 没有。什么也没有。
*: I'm sorry. I didn't mean it to... | 对不起。我不是想……
  suyin smile: I know. You weren't trying to mend me. That's why I could try it. | 我知道。你没想把我修好。所以我才敢试。
*: What sort of nothing? | 是哪一种“没有”？
  suyin smile: What a good question. Nobody ever asks. | 问得真好。从来没人问过。
- music=GLIMMER: She hadn't taken it away. | 她一直没把它拿开。
suyin: Usually it's a flat nothing, like a wall. This is a round one. It goes in and in, and there's a little room at the end. | 平常是扁平的“没有”，像一堵墙。这个是圆的，一圈一圈往里绕，尽头有个小房间。
suyin: Everyone brings things for the good ear. Music boxes. News. This one hasn't had a present in six years. | 大家带东西来，都是给好耳朵的。八音盒啦，消息啦。这一只，六年没收到过礼物了。
-: She turned her left side to me and waited. | 她把左侧转向我，等着。
suyin wry: Go on. Tell it something. It's very discreet. | 来，跟它说点什么。它嘴很严。
-: So I did. It took some time, and I have never said it to anyone else. | 于是我说了。说了好一会儿，那些话我从没对别人讲过。
suyin smile reward=9110: I didn't hear a word. Your breath was shaking, though. Me too. | 我一个字也没听见。不过你的气息在发抖。我也是。
