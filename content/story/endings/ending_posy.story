@Ending 35 keeper=posy affection=150

- bg=mending_room music=HEARTH: With the shelves empty, there was nothing left to mend. Posy stood it until about Wednesday. | 架子空了，再没有东西可补。波茜大约撑到了星期三。
posy evade: I've done the curtains. I've done the Commissioner's hat. I've been loosening Bram's buttons in the night. | 窗帘补过了，专员的帽子也补过了。我还半夜去把布拉姆的扣子弄松。
-: She reached behind the dummy, and brought out the ball of red wool. | 她把手伸到人台后面，拿出那团红毛线。
posy sad: Will you come and be my hands? I mean hold the wool. I'll do the other part. | 你来给我搭把手好吗？我是说撑着毛线。剩下的我自己来。
- irondoor bg=undercroft music=GLIMMER show=posy sad: It lay where Bram had set it down, with the needles crossed. | 它还躺在布拉姆放下它的地方，两根棒针交叉着。
posy pain: What if it's her going? What if that's the memory, and I've to watch? | 万一里面是她走的那一刻呢？万一那段记忆就是这个，我得眼睁睁看着呢？
*: Then I'll be here when it's over. | 那等它结束，我还在这儿。
  posy smile: You will, won't you? You stay for things now. | 你真会在的，对吧？你现在是会留到最后的人了。
*: It's your memory. You'd gone for the teas. | 那是你的记忆。你当时买茶去了。
  posy surprise: So I had. Then whatever have I been missing? | 对啊。那我丢的到底是哪一段？
- memory sound=Chime: She pulled off her glove with her teeth. | 她用牙扯下了手套。
posy surprise memory: It's just before. It's so sunny. She's saying, "I'll just finish this row." I know that bit. | 是之前那一会儿。太阳真好。她在说：“我织完这一行就好。”这句我记得。
posy sad memory: And I'm getting up, and she says... there's more. I'd lost the rest. She says, "And then you can have it." | 然后我站起来，她又说……后面还有，我把后半句丢了。她说：“然后就交给你。”
posy pain memory: "Your tension's better than mine now. I'll do the starts, and you do the finishes. That way it's both of us." | “你的针脚如今比我匀了。往后我起头，你收尾。这样就是咱们俩一起织的。”
posy sad: She wasn't in the middle, duck. She'd done her half. She's been holding it out to me for nine years. | 她不是做到一半，小鸭子。她那一半已经做完了。她举着它等我接，等了九年。
- sound=Paper: She sat down on the step, and did eleven stitches. Then she turned the work, and went on. | 她在台阶上坐下，织了十一针。然后翻过面，接着织了下去。
-: I held the wool. It took all night, because she didn't seem to see any reason to stop. | 我撑着毛线。织了整整一夜，因为她好像找不到停下来的理由。
- fade bg=stacks music=UNDERTOW show=posy: In the morning she marched upstairs, trailing it, and took the cosy off the green kettle's handle. | 早上，她拖着围巾大步上楼，把那只绿水壶的壶把套摘了下来。
posy 2: Now then. I've not dared turn this inside out. Look. That's a darn. And that's a darn on the darn. | 好了。这东西我一直没敢翻过来看。瞧，这是补丁。这是补丁上的补丁。
posy: It's the same with the bell's flannel, and every petal on that wreath. Every spring, for forty years. | 钟上的绒布也一样，花环上的每片花瓣也一样。每年春天补一回，补了四十年。
posy surprise zoom: They were never in the sea all that time. [F2B84B]They were being mended.[-] Somebody kept them as if we were expected. | 这些年它们根本不在海里。[F2B84B]一直有人在缝补它们。[-]就好像那个人一直在等我们。
me: Can you tell who? | 看得出是谁吗？
posy evade: It's Gran's herringbone. So it's somebody I taught. | 是奶奶的人字针。所以是我教过的人。
me: Which way does it lean? | 针脚往哪边倒？
-: She turned it right side out again, quickly, and patted it. | 她飞快地把布套翻了回去，拍了拍。
posy sad: It's ever so worn. Whoever it was, I hope somebody tells them that it held. | 磨得太厉害，看不清啦。不管是谁，但愿有人告诉那个人：缝得很结实。
- fade bg=shore music=GLIMMER sound=Wind: She cast off on the beach, at noon. It had come out at fourteen feet. | 正午，她在海滩上收了针。围巾足有四米多长。
posy wry: It's too long for one. I can't think how that happened. I'm usually so good at measuring. | 一个人围太长了。真不知道怎么搞的，我量尺寸一向很准的。
- pic=cha_2_Ending: She put two turns round her own neck. Then she stood on a rock, and put the rest round mine. | 她在自己脖子上绕了两圈。然后站上一块礁石，把剩下的绕在了我脖子上。
posy: There. Now if you want to catch a ferry, you'll have to take me, or be strangled. | 好了。这下你要想赶渡船，要么带上我，要么被勒着。
me: I wasn't thinking of going anywhere. | 我哪儿也没打算去。
posy: Good. Because I've started something else, and I don't know what it is yet. | 那就好。因为我又起了个头，还不知道会织成什么。
posy reward=9110: I'll do the starts, duck. You can do the finishes. You want the practice. | 往后我起头，小鸭子，你收尾。你正缺这个练习。
